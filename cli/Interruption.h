#pragma once

#include <QString>

// Ctrl+C, a hang-up or a termination while a job runs. The first signal asks
// the job to stop at its next file, so the file being written is finished
// and nothing is left half-written; a second one ends the program at once.
namespace Interruption {

// Catches SIGINT, SIGHUP and SIGTERM from now on.
void install();
bool requested();

// While a step that cannot stop half-way writes `partPath` (a file that
// only becomes the result when the step ends), a signal removes that file,
// writes `message` and ends the program with status 1.
void removeOnSignal(const QString& partPath, const QString& message);
void clearRemoveOnSignal();

} // namespace Interruption

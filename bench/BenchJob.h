#pragma once

#include "Stopwatch.h"

#include <QSize>
#include <QStringList>

#include <functional>

class ChildWindow;
class ScriptedDialogs;
struct ToolProfile;

// What the benchmarks of the picture tools share: the headless set-up, the
// pictures a tool will write, the window's client area, and the timing of
// one real Save with its checks and the lines bench/*.sh read.
namespace BenchJob {

// Before the QApplication: the offscreen platform, and an empty Lumaro home
// (held in `home`) so no window background is decoded along the way.
void setUpHeadless(const QString& home);

[[noreturn]] void fail(const QString& why);

// The pictures of the folder the tool accepts, in the order the run visits them.
QStringList acceptedPictures(const QString& folder, const ToolProfile& profile);

// Normal state, resized until the central area has exactly the wanted size.
void sizeClientArea(ChildWindow& window, QSize wanted);

void printLap(const char* label, Stopwatch::Lap total, int count);

// Runs `save` (the window's Save; the report must already be scripted),
// checks that it reported and wrote one final file per picture, and prints
// pictures per second, peak memory, fresh pages and the "result:" line.
void timeSave(const std::function<void()>& save, const ScriptedDialogs& dialogs,
    const QString& target, const QString& finalPrefix, int pictures);

} // namespace BenchJob

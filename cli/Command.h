#pragma once

#include "Language.h"
#include "OptionSpec.h"

#include <QList>
#include <QString>

class Console;
class ParsedArguments;

// One subcommand of the command line: its options and help, the check of
// its arguments before anything is done, and the job, run headless through
// the tool's own window or objects.
class Command {
public:
    virtual ~Command() = default;

    virtual QString name() const = 0;
    // One line for the program's help.
    virtual BilingualText summary() const = 0;
    // What follows "lumaro NAME" in the usage line, and what the job does.
    virtual BilingualText synopsis() const = 0;
    virtual BilingualText description() const = 0;
    // The subcommand's own options; --lang, --help and --version come with all.
    virtual QList<OptionSpec> options() const = 0;

    // Reads and checks the arguments; throws UsageError.
    virtual void take(const ParsedArguments& arguments) = 0;
    // Whether a first Ctrl+C asks the job to stop at a safe point (else it
    // ends the program, which leaves nothing half-done for this job).
    virtual bool stopsOnSignal() const { return true; }
    // Runs the job; the exit status. May throw UsageError for a value only
    // the tool's window can judge (before any work starts).
    virtual int execute(const QString& language, Console& console) = 0;
};

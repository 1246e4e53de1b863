#pragma once

#include "CliTexts.h"

// A command line the program cannot run: a wrong or missing option, or a
// value the tool's window would not accept. Nothing has been done yet; the
// program says why and ends with status 2.
struct UsageError {
    LocalText message;
    // Followed by a pointer to the subcommand's help; the window's own
    // notices, which say what to do, are not.
    bool pointToHelp = true;

    static UsageError of(const BilingualText& text, const QStringList& arguments = {})
    {
        return UsageError { CliTexts::filled(text, arguments) };
    }
};

#pragma once

#include "Language.h"

// One option of a subcommand: "--text TEXT" takes a value, "--bold" is a flag.
struct OptionSpec {
    const char* name; // with the dashes
    const char* valueName; // nullptr for a flag
    BilingualText help; // may hold line breaks; help lays the lines out
};

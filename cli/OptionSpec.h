#pragma once

#include "Language.h"

// One option of a subcommand: "--text TEXT" takes a value, "--bold" is a flag.
struct OptionSpec {
    const char* name; // with the dashes
    BilingualText value; // what the value is called in the help; none for a flag
    BilingualText help; // may hold line breaks; help lays the lines out

    bool takesValue() const { return value.eng != nullptr; }
};

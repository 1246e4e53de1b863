/*
 * Holds constexpr option specs listed by several subcommands, so each name and help text exists
 * only once.
 */
#pragma once

#include "OptionSpec.h"

// Options more than one subcommand takes, and the ones every subcommand takes.
namespace SharedOptions {

inline constexpr OptionSpec stopOnError { "--stop-on-error", {},
    { "berhenti pada fail pertama yang gagal (lalai: nyatakan\n"
      "sebabnya dan teruskan dengan fail seterusnya)",
        "stop at the first file that fails (default: say why\n"
        "and go on with the next file)" } };

// Takes a value; the value name shows the two accepted forms.
inline constexpr OptionSpec language { "--lang", { "bm|eng", "bm|eng" },
    { "bahasa semua yang dicetak (lalai eng)",
        "the language of everything printed (default eng)" } };
inline constexpr OptionSpec help { "--help", {}, { "bantuan ini", "this help" } };
inline constexpr OptionSpec version { "--version", {},
    { "versi program", "the program's version" } };

} // namespace SharedOptions

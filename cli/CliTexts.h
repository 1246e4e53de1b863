/*
 * Holds every message the command line prints itself, each a constexpr BilingualText pair with
 * Malay (bm) first and English (eng) second, plus filled, which puts arguments into both forms at
 * once. Callers hand a text and its arguments to filled, or to UsageError::of, and a language is
 * picked only at the end, so one failure can be shown in either language. The places each group of
 * texts expects are noted above the group; filled fills at most three, and any further arguments
 * are ignored.
 */
#pragma once

#include "Failure.h"
#include "Language.h"

#include <QStringList>

// What the command line itself prints, in both languages. The report, the
// notices and the failure descriptions are the windows' own texts.
namespace CliTexts {

// The text in both languages with %1, %2, %3 filled in at once, so a "%"
// inside an argument is never taken for a place.
inline LocalText filled(const BilingualText& text, const QStringList& a = {})
{
    // The same lambda runs on both forms, so the Malay and the English texts always receive
    // identical arguments.
    const auto fill = [&a](const char* form) {
        const QString t = QString::fromUtf8(form);
        // Multi-argument arg fills the lowest-numbered place with the first argument and the next
        // place with the second, and a repeated place gets the same value: takesArea with {16,
        // 8192} reads "from 16x16 to 8192x8192".
        switch (a.size()) {
        case 0:
            // With no arguments the text comes back unchanged, so any %1 in it stays literal.
            return t;
        case 1:
            return t.arg(a[0]);
        case 2:
            return t.arg(a[0], a[1]);
        default:
            return t.arg(a[0], a[1], a[2]);
        }
    };
    return { fill(text.bm), fill(text.eng) };
}

// For callers that already know the language: pick returns the bm or the eng form of the filled
// text.
inline QString filled(const QString& language, const BilingualText& text, const QStringList& a = {})
{
    return filled(text, a).pick(language);
}

// Usage errors; %1 is an option, an argument or a value.
inline constexpr BilingualText unknownSubcommand { "subperintah tidak dikenali '%1'",
    "unknown subcommand '%1'" };
inline constexpr BilingualText missingSubcommand { "subperintah tiada", "a subcommand is missing" };
inline constexpr BilingualText unknownOption { "pilihan tidak dikenali '%1'",
    "unknown option '%1'" };
inline constexpr BilingualText missingValue { "pilihan '%1' memerlukan nilai",
    "option '%1' needs a value" };
inline constexpr BilingualText flagWithValue { "pilihan '%1' tidak menerima nilai",
    "option '%1' takes no value" };
// Usage errors about how options are written; %1 is the option as it was typed.
inline constexpr BilingualText repeatedOption { "pilihan '%1' diberi lebih daripada sekali",
    "option '%1' is given more than once" };
inline constexpr BilingualText requiredOption { "pilihan '%1' diperlukan",
    "option '%1' is required" };
inline constexpr BilingualText unexpectedArgument { "hujah tidak dijangka '%1'",
    "unexpected argument '%1'" };
// missingFolderArgument is for jobs that take one folder or more, oneFolderArgument for jobs that
// take exactly one.
inline constexpr BilingualText missingFolderArgument { "nyatakan sekurang-kurangnya satu direktori",
    "give at least one folder" };
inline constexpr BilingualText oneFolderArgument { "nyatakan satu direktori sahaja",
    "give exactly one folder" };
// %1 and %2 are two options.
inline constexpr BilingualText eitherOption { "berikan '%1' atau '%2'", "give '%1' or '%2'" };
inline constexpr BilingualText notBoth { "berikan satu sahaja daripada '%1' dan '%2'",
    "give only one of '%1' and '%2'" };
// %1 option, %2 value, %3 what the option takes.
inline constexpr BilingualText badValue { "'%1' tidak menerima '%2': %3",
    "'%1' does not take '%2': %3" };
inline constexpr BilingualText notAFolder { "'%1' bukan direktori yang wujud",
    "'%1' is not an existing folder" };
inline constexpr BilingualText notAFile { "'%1' bukan fail yang wujud",
    "'%1' is not an existing file" };
// %1 here is "lumaro", or "lumaro" followed by the subcommand when one was named, as CommandLine
// builds it.
inline constexpr BilingualText tryHelp { "Cuba '%1 --help'.", "Try '%1 --help'." };

// What an option takes, for badValue.
inline constexpr BilingualText takesLanguage { "bm atau eng", "bm or eng" };
// ArgumentValues::position fills %1 and %2 with the area's width and height less one, the largest
// accepted X and Y.
inline constexpr BilingualText takesPosition {
    "dua nombor bulat X,Y di dalam kawasan pratonton (0,0 hingga %1,%2)",
    "two whole numbers X,Y inside the preview area (0,0 to %1,%2)"
};
inline constexpr BilingualText takesArea { "LEBARxTINGGI dalam piksel, dari %1x%1 hingga %2x%2",
    "WIDTHxHEIGHT in pixels, from %1x%1 to %2x%2" };
inline constexpr BilingualText takesFontSize { "saiz dalam poin, dari %1 hingga %2",
    "a size in points from %1 to %2" };
// %1 is the list of levels that the caller passes to ArgumentValues::level.
inline constexpr BilingualText takesOneOf { "salah satu daripada %1", "one of %1" };
inline constexpr BilingualText takesDelay { "nombor bulat, dalam perseratus saat",
    "a whole number, in hundredths of a second" };
inline constexpr BilingualText takesGifName { "nama fail .gif dalam direktori yang wujud",
    "the name of a .gif file in an existing folder" };

// While a job runs.
inline constexpr BilingualText progress { "Fail %1 daripada %2: %3", "File %1 of %2: %3" };
inline constexpr BilingualText interrupted { "Diganggu; kerja dihentikan sebelum fail ini.",
    "Interrupted; the job stopped before this file." };
inline constexpr BilingualText interruptedGif { "Diganggu; fail GIF tidak ditulis.",
    "Interrupted; the GIF file was not written." };
inline constexpr BilingualText gifNotWritten { "Fail GIF animasi tidak dapat ditulis: %1",
    "The animated GIF file could not be written: %1" };
inline constexpr BilingualText areaNotSet {
    "kawasan pratonton tidak dapat dijadikan %1 x %2 piksel di sini",
    "the preview area cannot be made %1 x %2 pixels here"
};
// %1 is the reason that Console::outFailure gave for the failed write.
inline constexpr BilingualText outputLost { "laporan tidak dapat ditulis ke output standard: %1",
    "the report could not be written to standard output: %1" };
// %1 is the what() text of a standard exception that reached the command line.
inline constexpr BilingualText internalError { "ralat dalaman: %1", "internal error: %1" };

} // namespace CliTexts

/*
 * Assembles the help texts from the commands' names, summaries, synopses, descriptions and option
 * specs, in the language pick() chooses. wrapped() is the single line breaker. paragraph(),
 * usage() and optionLines() all pass their text through it within 79 columns, so the line breaks
 * written inside the bilingual strings are not kept.
 */
#include "HelpText.h"

#include "Command.h"
#include "SharedOptions.h"

#include <QStringList>

namespace HelpText {

namespace {

// The column where an option's help starts; the help wraps in the 55 columns left of the 79.
constexpr int kOptionColumn = 24;
constexpr int kWidth = 79; // columns, so a terminal of 80 never wraps a line itself

QString text(const QString& language, const BilingualText& both) { return pick(language, both); }

// The text's words, as one paragraph, in lines of at most `first` columns
// for the first line and `rest` for the others; a longer word stands alone.
QStringList wrapped(const QString& text, int first, int rest)
{
    QStringList lines;
    QString line;
    // simplified() folds every run of white space, line breaks included, into one space. With
    // first = rest = 6, "aa bbb cc" gives "aa bbb" (2 + 1 + 3 = 6 fits) and "cc" (6 + 1 + 2 = 9
    // does not).
    for (const QString& word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int room = lines.isEmpty() ? first : rest;
        if (!line.isEmpty() && line.size() + 1 + word.size() > room) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString paragraph(const QString& text)
{
    return wrapped(text, kWidth, kWidth).join(QLatin1Char('\n'));
}

// "  --name VALUE" and its help beside it, the help's further lines under
// its first.
QString optionLines(const QString& language, const QList<OptionSpec>& options)
{
    const QString column(kOptionColumn, QLatin1Char(' '));
    QString lines;
    for (const OptionSpec& option : options) {
        QString head = QStringLiteral("  ") + QLatin1String(option.name);
        if (option.takesValue())
            head += QLatin1Char(' ') + text(language, option.value);
        // A head shorter than the column is padded to it ("  --out FILE", 12 columns, gets 12
        // spaces); a longer head keeps its own line, and the help starts under the column.
        head = head.size() < kOptionColumn ? head.leftJustified(kOptionColumn)
                                           : head + QLatin1Char('\n') + column;
        const int width = kWidth - kOptionColumn;
        lines += head
            + wrapped(text(language, option.help), width, width).join(QLatin1Char('\n') + column)
            + QLatin1Char('\n');
    }
    return lines;
}

// The usage line, its further lines indented.
QString usage(const QString& language, const QString& rest)
{
    const QString indent(4, QLatin1Char(' '));
    // Later lines get 75 columns, so that with their 4-space indent they still end by column 79.
    return wrapped(text(language, { "Penggunaan: lumaro ", "Usage: lumaro " }) + rest, kWidth,
        kWidth - indent.size())
        .join(QLatin1Char('\n') + indent);
}

QString exitStatus(const QString& language)
{
    return paragraph(text(language,
        { "Status keluar: 0 setiap fail telah ditulis, 1 ada fail yang gagal, 2 tiada "
          "apa-apa dilakukan (pilihan, nilai atau tetapan salah atau tiada).",
            "Exit status: 0 every file was written, 1 a file failed, 2 nothing was done "
            "(an option, a value or a setting was wrong or missing)." }));
}

} // namespace

QString forProgram(const QString& language, const QList<const Command*>& commands)
{
    QString help
        = usage(language, text(language, { "[SUBPERINTAH [PILIHAN]]", "[SUBCOMMAND [OPTIONS]]" }))
        + QStringLiteral("\n\n")
        + paragraph(text(language,
            { "Tanpa subperintah, Lumaro membuka tetingkap utamanya. Subperintah menjalankan "
              "satu kerja tanpa tetingkap, melalui alat yang sama, dan menulis fail yang sama:",
                "Without a subcommand Lumaro opens its main window. A subcommand runs one job "
                "without a window, through the same tools, and writes the same files:" }))
        + QStringLiteral("\n\n");
    // Names are padded to 12 columns so the summaries line up; a longer name pushes its summary
    // right.
    for (const Command* command : commands)
        help += QStringLiteral("  ") + command->name().leftJustified(12)
            + text(language, command->summary()) + QLatin1Char('\n');
    help += QLatin1Char('\n')
        + text(language,
            { "\"lumaro SUBPERINTAH --help\" menerangkan satu daripadanya.",
                "\"lumaro SUBCOMMAND --help\" tells more about one of them." })
        + QStringLiteral("\n\n") + text(language, { "Pilihan:", "Options:" }) + QLatin1Char('\n')
        + optionLines(
            language, { SharedOptions::language, SharedOptions::help, SharedOptions::version })
        + QLatin1Char('\n') + exitStatus(language);
    return help;
}

QString forCommand(const QString& language, const Command& command)
{
    // A command's help lists its own options, then the shared language and help options; version
    // appears only in the program's help.
    return usage(language, command.name() + QLatin1Char(' ') + text(language, command.synopsis()))
        + QStringLiteral("\n\n") + paragraph(text(language, command.description()))
        + QStringLiteral("\n\n") + text(language, { "Pilihan:", "Options:" }) + QLatin1Char('\n')
        + optionLines(language, command.options())
        + optionLines(language, { SharedOptions::language, SharedOptions::help })
        + QLatin1Char('\n') + exitStatus(language);
}

QString version() { return QStringLiteral("lumaro " LUMARO_VERSION); }

} // namespace HelpText

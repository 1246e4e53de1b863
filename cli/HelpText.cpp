#include "HelpText.h"

#include "Command.h"
#include "SharedOptions.h"

#include <QStringList>

namespace HelpText {

namespace {

constexpr int kOptionColumn = 24;

QString text(const QString& language, const BilingualText& both) { return pick(language, both); }

// "  --name VALUE" and its help beside it, the help's further lines under
// its first.
QString optionLines(const QString& language, const QList<OptionSpec>& options)
{
    QString lines;
    for (const OptionSpec& option : options) {
        QString head = QStringLiteral("  ") + QLatin1String(option.name);
        if (option.valueName)
            head += QLatin1Char(' ') + QLatin1String(option.valueName);
        head = head.size() < kOptionColumn
            ? head.leftJustified(kOptionColumn)
            : head + QLatin1Char('\n') + QString(kOptionColumn, QLatin1Char(' '));
        const QStringList helpLines = text(language, option.help).split(QLatin1Char('\n'));
        lines += head + helpLines.join(QLatin1Char('\n') + QString(kOptionColumn, QLatin1Char(' ')))
            + QLatin1Char('\n');
    }
    return lines;
}

QString exitStatus(const QString& language)
{
    return text(language,
        { "Status keluar: 0 setiap fail telah ditulis, 1 ada fail yang gagal, 2 tiada\n"
          "apa-apa dilakukan (pilihan, nilai atau tetapan salah atau tiada).",
            "Exit status: 0 every file was written, 1 a file failed, 2 nothing was done\n"
            "(an option, a value or a setting was wrong or missing)." });
}

} // namespace

QString forProgram(const QString& language, const QList<const Command*>& commands)
{
    QString help = text(language,
                       { "Penggunaan: lumaro [SUBPERINTAH [PILIHAN]]",
                           "Usage: lumaro [SUBCOMMAND [OPTIONS]]" })
        + QStringLiteral("\n\n")
        + text(language,
            { "Tanpa subperintah, Lumaro membuka tetingkap utamanya. Subperintah menjalankan\n"
              "satu kerja tanpa tetingkap, melalui alat yang sama, dan menulis fail yang sama:",
                "Without a subcommand Lumaro opens its main window. A subcommand runs one job\n"
                "without a window, through the same tools, and writes the same files:" })
        + QStringLiteral("\n\n");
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
    return text(language, { "Penggunaan: lumaro ", "Usage: lumaro " }) + command.name()
        + QLatin1Char(' ') + text(language, command.synopsis()) + QStringLiteral("\n\n")
        + text(language, command.description()) + QStringLiteral("\n\n")
        + text(language, { "Pilihan:", "Options:" }) + QLatin1Char('\n')
        + optionLines(language, command.options())
        + optionLines(language, { SharedOptions::language, SharedOptions::help })
        + QLatin1Char('\n') + exitStatus(language);
}

QString version() { return QStringLiteral("lumaro " LUMARO_VERSION); }

} // namespace HelpText

/*
 * Runs the headless command line: run reads the arguments, picks the subcommand, and returns the
 * exit status. The language is settled first from any --lang, so every later message uses it; the
 * subcommand word is found after any leading --lang, and the remaining words are parsed against
 * that subcommand's options plus the shared --lang, --help and --version. Help and version answer
 * at once without running a job. Usage errors exit with 2 and other standard exceptions with 1,
 * and a report that never reached standard output turns a success into 1. wants decides beforehand
 * whether the arguments belong here rather than to the main window.
 */
#include "CommandLine.h"

#include "ArgumentValues.h"
#include "CliTexts.h"
#include "Console.h"
#include "GifCommand.h"
#include "HeadlessSession.h"
#include "HelpText.h"
#include "InsertTextCommand.h"
#include "Interruption.h"
#include "LogoWatermarkCommand.h"
#include "ParsedArguments.h"
#include "RenameCommand.h"
#include "RotateCommand.h"
#include "SharedOptions.h"
#include "TextWatermarkCommand.h"
#include "UsageError.h"

#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace CommandLine {

namespace {

// Built fresh on each call and owned by the vector; this order is the order in which the program's
// help lists them.
std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<InsertTextCommand>());
    commands.push_back(std::make_unique<TextWatermarkCommand>());
    commands.push_back(std::make_unique<LogoWatermarkCommand>());
    commands.push_back(std::make_unique<RotateCommand>());
    commands.push_back(std::make_unique<GifCommand>());
    commands.push_back(std::make_unique<RenameCommand>());
    return commands;
}

bool isLanguageOption(const QString& word)
{
    return word == QLatin1String(SharedOptions::language.name)
        || word.startsWith(QLatin1String(SharedOptions::language.name) + QLatin1Char('='));
}

// The language is looked up before anything else, so that even a message
// about the other arguments comes in it. A wrong one is English.
QString languageOf(const QStringList& arguments, std::optional<UsageError>& wrong)
{
    QString value = QStringLiteral("eng");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--"))
            break;
        if (!isLanguageOption(word))
            continue;
        // A later --lang overrides an earlier one, so "--lang bm --lang eng" gives eng; a --lang
        // at the very end with nothing after it keeps the value already found.
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals >= 0)
            value = word.mid(equals + 1);
        else if (i + 1 < arguments.size())
            value = arguments[++i];
    }
    if (value == QLatin1String("bm") || value == QLatin1String("eng"))
        return value;
    // refuse always throws; catching it here stores the error so that execute reports it inside
    // its own handler, in English.
    try {
        ArgumentValues::refuse(
            QLatin1String(SharedOptions::language.name), value, CliTexts::takesLanguage);
    } catch (const UsageError& error) {
        wrong = error;
    }
    return QStringLiteral("eng");
}

} // namespace

bool wants(int argc, char** argv)
{
    // A bare program name opens the windows instead.
    if (argc < 2)
        return false;
    // The toolkit's own options ("-style fusion") start with a dash and are
    // the main window's; a word is a subcommand, known or mistyped.
    const QString first = QString::fromLocal8Bit(argv[1]);
    // "lumaro rotate", "lumaro --help" and "lumaro --lang=bm rotate" come here; "lumaro -style
    // fusion" does not.
    return !first.startsWith(QLatin1Char('-')) || first == QLatin1String(SharedOptions::help.name)
        || first == QLatin1String(SharedOptions::version.name) || isLanguageOption(first);
}

namespace {

// A report that never reached standard output is a failure of the job,
// whatever the job itself did.
int reportWasWritten(int status, Console& console, const QString& language)
{
    if (console.outFailure().isEmpty())
        return status;
    console.err(QStringLiteral("lumaro: ")
        + CliTexts::filled(language, CliTexts::outputLost, { console.outFailure() }));
    // A nonzero status such as 2 is kept as it is; only a success becomes 1.
    return status == 0 ? 1 : status;
}

// The job or the help the arguments ask for; its exit status.
int execute(int argc, char** argv, Console& console, QString& language)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::optional<UsageError> wrongLanguage;
    language = languageOf(arguments, wrongLanguage);

    // The subcommand is the first word, after a --lang given before it.
    qsizetype at = 0;
    // "--lang=bm" takes one word and "--lang bm" two, so for "--lang bm rotate" the subcommand is
    // looked for at index 2.
    while (at < arguments.size() && isLanguageOption(arguments[at]))
        at += arguments[at].contains(QLatin1Char('=')) ? 1 : 2;
    const auto commands = allCommands();
    Command* command = nullptr;
    // An unknown word leaves command null and stays in the arguments, where it is reported below
    // as an unknown subcommand.
    for (const auto& candidate : commands)
        if (at < arguments.size() && candidate->name() == arguments[at])
            command = candidate.get();
    const QString program = QStringLiteral("lumaro");
    const QString helpFor = command ? program + QLatin1Char(' ') + command->name() : program;

    try {
        // Thrown inside the try, so a bad --lang exits with 2 like any usage error, before help or
        // version is looked at.
        if (wrongLanguage)
            throw *wrongLanguage;
        QStringList rest = arguments;
        // Only the subcommand word is removed; --lang words stay and are parsed as the shared
        // option.
        if (command)
            rest.removeAt(at);
        QList<OptionSpec> options = command ? command->options() : QList<OptionSpec> {};
        options << SharedOptions::language << SharedOptions::help << SharedOptions::version;
        const ParsedArguments parsed(rest, options);
        // Help is checked before version, so when both are given, help wins.
        if (parsed.has(QLatin1String(SharedOptions::help.name))) {
            if (command) {
                console.out(HelpText::forCommand(language, *command));
            } else {
                QList<const Command*> listed;
                for (const auto& each : commands)
                    listed << each.get();
                console.out(HelpText::forProgram(language, listed));
            }
            return 0;
        }
        if (parsed.has(QLatin1String(SharedOptions::version.name))) {
            console.out(HelpText::version());
            return 0;
        }
        if (!command) {
            if (!parsed.positionals().isEmpty())
                throw UsageError::of(CliTexts::unknownSubcommand, { parsed.positionals().first() });
            throw UsageError::of(CliTexts::missingSubcommand);
        }
        // Every value is checked before the session starts, so a usage error leaves no work begun.
        command->take(parsed);

        // A local of the try block, so it ends when execute returns or throws.
        const HeadlessSession session(argv[0]);
        // Jobs that do not stop at a safe point keep the default Ctrl+C, which ends the program.
        if (command->stopsOnSignal())
            Interruption::install();
        return command->execute(language, console);
    } catch (const UsageError& error) {
        const QString message = error.message.pick(language);
        // Without pointToHelp, the message is printed bare, with no program prefix and no help
        // hint.
        if (!error.pointToHelp) {
            console.err(message);
        } else {
            console.err(program + QStringLiteral(": ") + message);
            console.err(CliTexts::filled(language, CliTexts::tryHelp, { helpFor }));
        }
        return 2;
    } catch (const std::exception& error) {
        console.err(program + QStringLiteral(": ")
            + CliTexts::filled(
                language, CliTexts::internalError, { QString::fromLocal8Bit(error.what()) }));
        return 1;
    }
}

} // namespace

int run(int argc, char** argv)
{
    // Created here rather than in execute, so that reportWasWritten can check the output failure
    // after the job has finished.
    Console console;
    QString language = QStringLiteral("eng");
    const int status = execute(argc, argv, console, language);
    return reportWasWritten(status, console, language);
}

} // namespace CommandLine

/*
 * Splits one subcommand's arguments into option values and positionals in a single left-to-right
 * pass, checking each option against the given specs and throwing UsageError at the first problem.
 */
#include "ParsedArguments.h"

#include "CliTexts.h"
#include "UsageError.h"

namespace {

const OptionSpec* find(const QList<OptionSpec>& options, const QString& name)
{
    for (const OptionSpec& option : options)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

} // namespace

ParsedArguments::ParsedArguments(const QStringList& arguments, const QList<OptionSpec>& options)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" and everything after "--" are positionals, not options.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-'))
            || argument == QLatin1String("-")) {
            m_positionals << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // "--name=value" or "--name value".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // For "--size=14" the name is "--size" and the value is "14"; without "=", the whole
        // argument is the name.
        const QString name = equals < 0 ? argument : argument.left(equals);
        const OptionSpec* option = find(options, name);
        if (!option)
            throw UsageError::of(CliTexts::unknownOption, { name });
        // m_values holds only the names seen so far, so even a flag given twice fails here.
        if (m_values.contains(name))
            throw UsageError::of(CliTexts::repeatedOption, { name });
        QString value;
        if (!option->takesValue()) {
            if (equals >= 0)
                throw UsageError::of(CliTexts::flagWithValue, { name });
        } else if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size() && !find(options, arguments[i + 1])) {
            // May start with "-" ("--text -5-"); an option's name right after
            // means the value was forgotten ("--text=--bold" prints "--bold").
            value = arguments[++i];
        } else {
            throw UsageError::of(CliTexts::missingValue, { name });
        }
        m_values.insert(name, value);
    }
}

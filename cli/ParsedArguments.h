#pragma once

#include "OptionSpec.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The arguments of one subcommand, checked against its options: every
// option known, given once, a value where one is needed and none on a flag.
// Throws UsageError otherwise.
class ParsedArguments {
public:
    ParsedArguments(const QStringList& arguments, const QList<OptionSpec>& options);

    bool has(const QString& option) const { return m_values.contains(option); }
    QString value(const QString& option) const { return m_values.value(option); }
    // Everything that is not an option, in order ("--" ends the options).
    const QStringList& positionals() const { return m_positionals; }

private:
    QMap<QString, QString> m_values;
    QStringList m_positionals;
};

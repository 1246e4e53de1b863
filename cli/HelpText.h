#pragma once

#include <QList>
#include <QString>

class Command;

// The help the command line prints, in the language asked for.
namespace HelpText {

QString forProgram(const QString& language, const QList<const Command*>& commands);
QString forCommand(const QString& language, const Command& command);
QString version();

} // namespace HelpText

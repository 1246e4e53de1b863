#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built program run as a child process, the way a shell runs it: no
// display and no platform named in its environment, the Lumaro home given.
struct LumaroResult {
    int status = -1;
    QString out;
    QString err;

    QStringList errLines() const;
};

// The environment it runs in.
QProcessEnvironment lumaroEnvironment(const QString& home);

// standardOutput: a file its standard output goes to instead of the result.
LumaroResult runLumaro(
    const QStringList& arguments, const QString& home, const QString& standardOutput = {});

// The same with standard error on a terminal (a pseudo-terminal), for what
// only a terminal gets; standard output is dropped.
LumaroResult runLumaroOnTerminal(const QStringList& arguments, const QString& home);

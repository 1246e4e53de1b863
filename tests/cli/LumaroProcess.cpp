/*
 * Runs the built lumaro binary as a child process for the tests, in one of two ways. runLumaro
 * uses QProcess with both streams piped back. runLumaroOnTerminal uses forkpty, so that standard
 * error is a pseudo-terminal. Both start from lumaroEnvironment, which removes the display and
 * platform variables and sets LUMARO_HOME. Both fill a LumaroResult whose status is the exit code,
 * or -1 when the child did not exit normally or never finished. errLines then splits the captured
 * standard error for line-by-line checks.
 */
#include "LumaroProcess.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

QProcessEnvironment lumaroEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child then sees neither a display nor a chosen Qt platform, as when run from a plain
    // shell.
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LUMARO_HOME"), home);
    return environment;
}

QStringList LumaroResult::errLines() const
{
    // A trailing newline leaves an empty last piece, which is dropped: "a\nb\n" gives ["a", "b"],
    // and an empty err gives an empty list.
    QStringList lines = err.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

LumaroResult runLumaro(
    const QStringList& arguments, const QString& home, const QString& standardOutput)
{
    QProcess process;
    process.setProcessEnvironment(lumaroEnvironment(home));
    // An empty path, the default, keeps standard output piped into result.out. Otherwise it goes
    // to that file and out has nothing to read.
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    process.start(QStringLiteral(LUMARO_BINARY), arguments);
    LumaroResult result;
    // After 120 s the run counts as a failure. The child is killed and reaped, and the result
    // keeps status -1 with empty streams.
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "lumaro did not finish: "
                      << arguments.join(QLatin1Char(' ')).toStdString();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

LumaroResult runLumaroOnTerminal(const QStringList& arguments, const QString& home)
{
    const QProcessEnvironment environment = lumaroEnvironment(home);
    // words owns the bytes that argv points into, so it must stay alive and unchanged until execve
    // runs in the child.
    QList<QByteArray> words { QByteArrayLiteral(LUMARO_BINARY) };
    for (const QString& argument : arguments)
        words << QFile::encodeName(argument);
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The environment is passed as NAME=value strings, kept alive in variables for envp in the
    // same way.
    QList<QByteArray> variables;
    for (const QString& entry : environment.toStringList())
        variables << entry.toLocal8Bit();
    std::vector<char*> envp;
    for (QByteArray& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    LumaroResult result;
    int terminal = -1;
    // The child gets the terminal's other side as its standard streams; the parent reads
    // everything the child writes from `terminal`.
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) {
        ADD_FAILURE() << "forkpty failed";
        return result;
    }
    if (child == 0) {
        // Only standard error stays on the terminal.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // Only standard error reaches the terminal, so everything read here becomes result.err, and
    // result.out stays empty.
    QByteArray seen;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n > 0)
            seen.append(buffer, n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break; // EIO once the child has closed its side
    }
    ::close(terminal);
    // waitpid reaps the child after its side has closed. A signal death becomes -1, as in
    // runLumaro.
    int status = 0;
    ::waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = QString::fromUtf8(seen);
    return result;
}

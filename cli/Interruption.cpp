#include "Interruption.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

std::atomic<int> s_signals { 0 };
// Filled before the step and only read by the handler: a handler may not
// allocate, so the path and the message wait ready in fixed buffers.
char s_partPath[4096];
char s_message[512];
std::atomic<bool> s_removeArmed { false };

extern "C" void onSignal(int signal)
{
    if (s_removeArmed.load()) {
        ::unlink(s_partPath);
        [[maybe_unused]] const ssize_t written
            = ::write(STDERR_FILENO, s_message, std::strlen(s_message));
        ::_exit(1);
    }
    if (s_signals.fetch_add(1) > 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

bool copyInto(char* buffer, size_t size, const QByteArray& bytes)
{
    if (size_t(bytes.size()) >= size)
        return false;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
    return true;
}

} // namespace

namespace Interruption {

void install()
{
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGINT, SIGHUP, SIGTERM })
        ::sigaction(signal, &action, nullptr);
}

bool requested() { return s_signals.load() > 0; }

void removeOnSignal(const QString& partPath, const QString& message)
{
    s_removeArmed = false;
    // A path too long for the buffer is not armed: a signal then waits for
    // the step to end, and the file it wrote is whole.
    if (copyInto(s_partPath, sizeof s_partPath, QFile::encodeName(partPath))
        && copyInto(s_message, sizeof s_message, (message + QLatin1Char('\n')).toUtf8()))
        s_removeArmed = true;
}

void clearRemoveOnSignal() { s_removeArmed = false; }

} // namespace Interruption

#include "Console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The system's text when the write or its flush failed, else empty.
QString write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream)
            == size_t(bytes.size())
        && std::fflush(stream) == 0;
    if (written)
        return QString();
    const int cause = errno != 0 ? errno : EIO;
    std::clearerr(stream);
    return QString::fromLocal8Bit(std::strerror(cause));
}

} // namespace

Console::Console()
    : m_terminal(::isatty(STDERR_FILENO) == 1)
{
}

Console::~Console() { endProgress(); }

void Console::out(const QString& text)
{
    endProgress();
    const QString failure = write(stdout, text + QLatin1Char('\n'));
    if (m_outFailure.isEmpty())
        m_outFailure = failure;
}

void Console::err(const QString& line)
{
    endProgress();
    write(stderr, line + QLatin1Char('\n'));
}

void Console::progress(const QString& line)
{
    if (!m_terminal)
        return;
    // Back to the start of the line, the text, then erase what an older,
    // longer line left.
    write(stderr, QLatin1Char('\r') + line + QStringLiteral("\x1b[K"));
    m_progressShown = true;
}

void Console::endProgress()
{
    if (!m_progressShown)
        return;
    write(stderr, QStringLiteral("\r\x1b[K"));
    m_progressShown = false;
}

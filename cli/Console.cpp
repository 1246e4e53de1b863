#include "Console.h"

#include <cstdio>
#include <unistd.h>

namespace {

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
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
    write(stdout, text + QLatin1Char('\n'));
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

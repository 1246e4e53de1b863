/*
 * Stands in for the window's dialogs when a job runs from the command line. Dialog calls consume
 * answers queued beforehand. Messages become console lines through errLine(). Counters and flags
 * gather what finish() turns into the exit status. An answer must be queued before the window
 * action that opens its dialog, because the next dialog of that kind consumes it.
 */
#include "CommandLineDialogs.h"

#include "Console.h"
#include "Interruption.h"

namespace {

// Hands out a queued answer once: the optional is emptied, so a second dialog of the same kind
// gets the cancelled value.
template <class T> T take(std::optional<T>& answer, T cancelled)
{
    T value = answer.value_or(std::move(cancelled));
    answer.reset();
    return value;
}

} // namespace

CommandLineDialogs::CommandLineDialogs(Console& console)
    : m_console(console)
{
}

void CommandLineDialogs::errLine(const QString& title, const QString& body)
{
    const QString line = title.isEmpty() ? body : title + QStringLiteral(": ") + body;
    // A picture that failed in Load Picture fails again as the run's first
    // file: one line says it.
    if (line == m_lastLine)
        return;
    m_lastLine = line;
    m_console.err(line);
}

void CommandLineDialogs::refuse(const QString& title, const QString& text)
{
    m_refused = true;
    errLine(title, text);
}

void CommandLineDialogs::fail(const QString& title, const QString& text)
{
    ++m_failures;
    ++m_stops;
    // The job's current file is prefixed unless the text already contains it: with file "a.jpg"
    // and text "cannot read", the body is "a.jpg: cannot read".
    const QString file = m_currentFile ? m_currentFile() : QString();
    errLine(
        title, file.isEmpty() || text.contains(file) ? text : file + QStringLiteral(": ") + text);
}

bool CommandLineDialogs::failOnFile(
    const QString& title, const QString& file, const QString& description)
{
    ++m_failures;
    errLine(title,
        file.isEmpty() || description.contains(file) ? description
                                                     : file + QStringLiteral(": ") + description);
    // Going on needs both no stop-at-first-failure and no interruption; otherwise the No counts as
    // a stop.
    const bool goOn = !m_stopOnError && !Interruption::requested();
    m_stops += goOn ? 0 : 1;
    return goOn;
}

void CommandLineDialogs::report(const QString& text)
{
    // A report already held goes to standard error instead and marks the job incomplete, so only
    // the newest one reaches standard output.
    if (m_report) {
        errLine(m_reportTitle, *m_report);
        m_incomplete = true;
    }
    m_report = text;
}

int CommandLineDialogs::finish(bool printReport)
{
    if (m_report && printReport)
        m_console.out(*m_report);
    m_report.reset();
    // Work that was tried and failed says more than a notice after it
    // (every picture of the GIF unreadable: "No files selected.").
    if (m_failures > 0 || m_incomplete)
        return 1;
    return m_refused ? 2 : 0;
}

MessageAnswer CommandLineDialogs::message(
    QWidget*, const QString& title, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    if (buttons == MessageButtons::YesNo) {
        // The failure's description, then the question on a line of its own.
        const qsizetype question = text.lastIndexOf(QLatin1Char('\n'));
        const QString description = question < 0 ? text : text.left(question);
        const QString file = m_currentFile ? m_currentFile() : QString();
        return failOnFile(title, file, description) ? MessageAnswer::Yes : MessageAnswer::No;
    }
    if (!m_reportTitle.isEmpty() && title == m_reportTitle)
        report(text);
    else if (icon == MessageIcon::Information)
        refuse(title, text);
    else
        fail(title, text);
    return MessageAnswer::Ok;
}

QString CommandLineDialogs::textPrompt(QWidget*, const QString&, const QString&, const QString&)
{
    return take(m_text, QString());
}

QString CommandLineDialogs::openFile(QWidget*, const QString&, const QStringList&, const QString&)
{
    return take(m_file, QString());
}

bool CommandLineDialogs::chooseFont(QWidget*, FontChoice& font)
{
    // Taking the request clears it, so a second font dialog is cancelled; only the fields given
    // overwrite what the dialog showed.
    const std::optional<FontRequest> request = std::exchange(m_font, std::nullopt);
    if (!request)
        return false;
    font.name = request->name.value_or(font.name);
    font.size = request->size.value_or(font.size);
    font.bold = request->bold.value_or(font.bold);
    font.italic = request->italic.value_or(font.italic);
    return true;
}

QString CommandLineDialogs::browseForFolder(QWidget*, const QString&)
{
    return take(m_folder, QString());
}

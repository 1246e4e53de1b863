#pragma once

#include "Dialogs.h"
#include "FontRequest.h"

#include <functional>
#include <optional>

class Console;

// The dialogs of a window run from the command line. The folder, file, text
// and font dialogs get the values of the command line, answered once each
// in the order the job asks for them (an unanswered one is cancelled). The
// messages become lines: the report on standard output, a validation notice
// on standard error (status 2), a failure on standard error naming the file
// (status 1); "Continue?" is answered Yes, or No when the job stops at the
// first failure or was interrupted.
class CommandLineDialogs : public Dialogs {
public:
    explicit CommandLineDialogs(Console& console);

    // The values of the next dialogs.
    void answerFolder(const QString& path) { m_folder = path; }
    void answerFile(const QString& path) { m_file = path; }
    void answerText(const QString& text) { m_text = text; }
    void answerFont(const FontRequest& request) { m_font = request; }

    // Notices under this title are the report. Only the last one is: one
    // before it warned that the job did not get through (status 1).
    void setReportTitle(const QString& title) { m_reportTitle = title; }
    void setStopOnError(bool on) { m_stopOnError = on; }
    // The file the job is at, named in a failure line unless the failure's
    // description names it already; the empty text when there is none.
    void setCurrentFile(std::function<QString()> currentFile)
    {
        m_currentFile = std::move(currentFile);
    }

    // What the job met, shown as a window shows it.
    void refuse(const QString& title, const QString& text);
    void fail(const QString& title, const QString& text);
    // "Continue?" after a file failed; true when the job goes on.
    bool failOnFile(const QString& title, const QString& file, const QString& description);
    void report(const QString& text);

    // Writes the report held back (unless told not to) and the status: 1
    // when a file failed or the job did not get through, else 2 when a
    // notice refused the job, else 0.
    int finish(bool printReport = true);

    bool refused() const { return m_refused; }
    // How often the job was told to stop: a failure shown on its own ends
    // the window's step, and so does No to "Continue?".
    int stops() const { return m_stops; }

    // Dialogs
    MessageAnswer message(QWidget* owner, const QString& title, const QString& text,
        MessageButtons buttons, MessageIcon icon) override;
    QString textPrompt(QWidget* owner, const QString& title, const QString& prompt,
        const QString& defaultText) override;
    QString openFile(QWidget* owner, const QString& title, const QStringList& qtFilters,
        const QString& initialPath) override;
    bool chooseFont(QWidget* owner, FontChoice& font) override;
    QString browseForFolder(QWidget* owner, const QString& title) override;

private:
    void errLine(const QString& title, const QString& body);

    Console& m_console;
    std::optional<QString> m_folder, m_file, m_text;
    std::optional<FontRequest> m_font;
    QString m_reportTitle;
    std::optional<QString> m_report;
    bool m_stopOnError = false;
    std::function<QString()> m_currentFile;
    bool m_refused = false;
    int m_failures = 0;
    int m_stops = 0;
    bool m_incomplete = false;
    QString m_lastLine;
};

#pragma once

#include <QString>

// Where the command line writes: the report on standard output, every other
// line on standard error, and a progress line that only a terminal gets,
// rewritten in place and wiped before anything else is written.
class Console {
public:
    Console();
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The text as it stands, then a line break.
    void out(const QString& text);
    void err(const QString& line);
    void progress(const QString& line);
    void endProgress();

    bool errIsTerminal() const { return m_terminal; }
    // The system's text for the first write to standard output that failed
    // (a full disk, a closed pipe), or empty: the report is then lost.
    QString outFailure() const { return m_outFailure; }

private:
    bool m_terminal;
    QString m_outFailure;
    bool m_progressShown = false;
};

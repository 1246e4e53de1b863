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

private:
    bool m_terminal;
    bool m_progressShown = false;
};

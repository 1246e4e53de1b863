#pragma once

#include <memory>

class QApplication;

// The program without a display, for one job of the command line: the
// offscreen platform whatever the environment names, no scaling of its own,
// the screen pinned at 96 dpi and 32 bits, so the files written depend on
// the job alone and never on the machine. Qt's own chatter stays off the
// terminal. Made before any window, ended after the last.
class HeadlessSession {
public:
    explicit HeadlessSession(const char* programName);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

private:
    static void prepareEnvironment();

    int m_argc = 1;
    char* m_argv[2];
    std::unique_ptr<QApplication> m_application;
};

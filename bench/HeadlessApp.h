#pragma once

#include "ScriptedDialogs.h"
#include "StubMainWindow.h"

#include <QApplication>
#include <QTemporaryDir>

// A benchmark's application, headless: the offscreen platform unless
// QT_QPA_PLATFORM names another, an empty Lumaro home unless LUMARO_HOME
// names one (so no window background is decoded along the way), the screen
// pinned at 96 dpi, every dialog answered from a script and a stand-in main
// window. A dialog the script did not expect fails the benchmark.
class HeadlessApp {
public:
    HeadlessApp(int& argc, char** argv);

    QApplication& application() { return m_app; }
    ScriptedDialogs& dialogs() { return m_dialogs; }
    StubMainWindow& mainWindow() { return m_mainWindow; }

    // "PROGRAM: why" on standard error, then the end of the program (status 2).
    [[noreturn]] static void fail(const QString& why);

private:
    // Set before the application starts, which reads it.
    struct Environment {
        Environment();
        QTemporaryDir home;
    };

    Environment m_environment;
    QApplication m_app;
    ScriptedDialogs m_dialogs;
    StubMainWindow m_mainWindow;
};

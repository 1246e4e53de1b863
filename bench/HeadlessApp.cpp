/*
 * Prepares the environment before QApplication is built, then pins the screen and sends dialog
 * requests to the scripted dialogs. fail() reports and ends the process.
 */
#include "HeadlessApp.h"

#include "Screen.h"
#include "Services.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

HeadlessApp::Environment::Environment()
{
    // Variables already set are kept, so the caller can pick the platform or the home folder.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("LUMARO_HOME"))
        qputenv("LUMARO_HOME", QFile::encodeName(home.path()));
}

HeadlessApp::HeadlessApp(int& argc, char** argv)
    : m_app(argc, argv)
{
    Screen::pin(96, 96, 1920, 1080, 32);
    m_dialogs.setFailureHandler([](const QString& why) { fail(why); });
    Services::setDialogs(&m_dialogs);
}

void HeadlessApp::fail(const QString& why)
{
    std::fprintf(
        stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
    std::exit(2);
}

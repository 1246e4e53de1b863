#include "HeadlessSession.h"

#include "Screen.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt's warnings (a missing runtime folder, what the offscreen platform cannot
// do) are not the user's business; failures that end the program are.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void HeadlessSession::prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each of these would change the pixel size of fonts or surfaces.
    for (const char* scaling : { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY",
             "QT_AUTO_SCREEN_SCALE_FACTOR" })
        qunsetenv(scaling);
}

HeadlessSession::HeadlessSession(const char* programName)
{
    prepareEnvironment();
    qInstallMessageHandler(quietMessages);
    // Only the program's name: Qt must not take the job's options for its own.
    m_argv[0] = const_cast<char*>(programName);
    m_argv[1] = nullptr;
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
    QApplication::setApplicationName(QStringLiteral("Lumaro"));
    QApplication::setApplicationVersion(QStringLiteral(LUMARO_VERSION));
    Screen::pin(96, 96, 1920, 1080, 32);
}

HeadlessSession::~HeadlessSession()
{
    m_application.reset();
    qInstallMessageHandler(nullptr);
}

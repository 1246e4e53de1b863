// Runs one headless bulk LOGO Watermark job over a folder of pictures and
// prints pictures per second and peak memory, then where the run's time went.
#include "BenchJob.h"
#include "TimedWindow.h"

#include "Screen.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "Startup.h"
#include "StubMainWindow.h"
#include "ToolProfiles.h"
#include "frm_WaterLogo.h"
#include "modGDIPlusResize.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Counts the pictures the doubling rule enlarged.
class TimedWaterLogo : public TimedWindow<frm_WaterLogo> {
public:
    using TimedWindow::TimedWindow;
    void postProcess(TemporaryOutput& temporary) override
    {
        doubled += narrowed && shortened;
        TimedWindow::postProcess(temporary);
    }
    int doubled = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    BenchJob::setUpHeadless(home.path());
    QApplication app(argc, argv);
    Screen::pin(96, 96, 1920, 1080, 32);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Headless bulk LOGO Watermark run over a folder of pictures into a 1280 x "
                       "900 client area."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("folder of pictures"));
    parser.addPositionalArgument(
        QStringLiteral("target"), QStringLiteral("folder for the results"));
    const QCommandLineOption logoOption(QStringLiteral("logo"),
        QStringLiteral("the logo file (PNG, JPEG or BMP)"), QStringLiteral("path"));
    const QCommandLineOption xOption(QStringLiteral("x"), QStringLiteral("click X, pixels"),
        QStringLiteral("pixels"), QStringLiteral("102"));
    const QCommandLineOption yOption(QStringLiteral("y"), QStringLiteral("click Y, pixels"),
        QStringLiteral("pixels"), QStringLiteral("53"));
    const QCommandLineOption levelOption(QStringLiteral("level"),
        QStringLiteral("transparency level, 0 to 90"), QStringLiteral("percent"),
        QStringLiteral("0"));
    const QCommandLineOption jobOnly(
        QStringLiteral("job-only"), QStringLiteral("skip the step timings"));
    parser.addOptions({ logoOption, xOption, yOption, levelOption, jobOnly });
    parser.process(app);
    if (parser.positionalArguments().size() != 2 || !parser.isSet(logoOption))
        parser.showHelp(1);
    const QString source = QDir(parser.positionalArguments()[0]).absolutePath();
    const QString target = QDir(parser.positionalArguments()[1]).absolutePath();
    const QString logo = QFileInfo(parser.value(logoOption)).absoluteFilePath();
    QDir().mkpath(target);

    const QStringList pictures = BenchJob::acceptedPictures(source, ToolProfiles::logoWatermark());
    if (pictures.isEmpty())
        BenchJob::fail(QStringLiteral("no pictures in %1").arg(source));

    ScriptedDialogs dialogs;
    dialogs.setFailureHandler([](const QString& why) { BenchJob::fail(why); });
    Services::setDialogs(&dialogs);
    StubMainWindow mainWindow;
    TimedWaterLogo window(mainWindow);
    BenchJob::sizeClientArea(window, QSize(1280, 900));

    const int level = window.mnu_levels.indexOf(
        window.findChild<QAction*>(QStringLiteral("mnu_") + parser.value(levelOption)));
    if (level < 0)
        BenchJob::fail(QStringLiteral("no level %1 %").arg(parser.value(levelOption)));
    dialogs.folder(source);
    window.mnu_bulk_Click();
    dialogs.folder(target);
    window.mnu_folder_Click();
    dialogs.file(logo);
    window.mnu_txtwtr_Click();
    window.mnu_loadpic_Click();
    window.mnu_level_Click(level);
    window.Picture1_MouseMove(parser.value(xOption).toDouble(), parser.value(yOption).toDouble());
    window.Picture1_Click(); // a logo that cannot be loaded fails here (unscripted message)

    dialogs.ok(); // the report
    BenchJob::timeSave([&] { window.mnu_sav_Click(); }, dialogs, target, QStringLiteral("awlo-"),
        int(pictures.size()));
    std::printf(
        "doubled (fit reduced both sides): %d of %d\n", window.doubled, int(pictures.size()));
    if (gdiplus::liveTokenCount() != 0)
        BenchJob::fail(QStringLiteral("the graphics library is still running after the run"));
    if (parser.isSet(jobOnly))
        return 0;

    // The run's own steps, timed at the seams of the engine's write path.
    using Steps = TimedWindow<frm_WaterLogo>;
    std::printf("steps of the run, ms/picture (wall | processor):\n");
    for (int s = 0; s < Steps::StepCount; ++s)
        BenchJob::printLap(
            Steps::name(Steps::Step(s)), window.total(Steps::Step(s)), window.pictures());
    BenchJob::printLap("sum", window.sum(), window.pictures());

    // The logo's share of composing: what the window does for it per picture
    // (start the library, decode and draw the logo on black, stop).
    constexpr int loads = 50;
    Stopwatch clock;
    for (int i = 0; i < loads; ++i) {
        const gdiplus::Token token = modGDIPlusResize::StartGraphicsLibrary();
        int32_t width = -1, height = -1;
        bool keepAspect = false;
        modGDIPlusResize::LoadScaledPicture(logo, width, height, 0, keepAspect);
        modGDIPlusResize::StopGraphicsLibrary(token);
    }
    BenchJob::printLap("logo load alone", clock.lap(), loads);
    return 0;
}

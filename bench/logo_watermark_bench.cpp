// Runs one headless bulk LOGO Watermark job over a folder of pictures and
// prints pictures per second and peak memory, then where the run's time went.
#include "BenchJob.h"
#include "WatermarkBench.h"

#include "Startup.h"
#include "ToolProfiles.h"
#include "frm_WaterLogo.h"
#include "modGDIPlusResize.h"

#include <QFileInfo>

int main(int argc, char** argv)
{
    BenchJob bench(argc, argv);
    const QCommandLineOption logoOption(QStringLiteral("logo"),
        QStringLiteral("the logo file (PNG, JPEG or BMP)"), QStringLiteral("path"));
    const WatermarkOptions mark(QStringLiteral("0 to 90"), QStringLiteral("0"));
    bench.parseArguments(QStringLiteral("Headless bulk LOGO Watermark run over a folder of "
                                        "pictures into a 1280 x 900 client area."),
        { logoOption, mark.x, mark.y, mark.level }, QStringLiteral("skip the step timings"),
        ToolProfiles::logoWatermark(), { logoOption });
    const QString logo = QFileInfo(bench.value(logoOption)).absoluteFilePath();

    TimedWatermarkWindow<frm_WaterLogo> window(bench.mainWindow());
    const int level = window.levelIndex(bench, mark);
    bench.openBulkJob(window);
    bench.dialogs().file(logo);
    window.mnu_txtwtr_Click();
    window.mnu_loadpic_Click();
    window.mnu_level_Click(level);
    window.clickMark(bench, mark); // a logo that cannot be loaded fails here (unscripted message)

    bench.timeSave([&] { window.mnu_sav_Click(); }, QStringLiteral("awlo-"));
    window.printDoubled(bench.pictureCount());
    if (gdiplus::liveTokenCount() != 0)
        HeadlessApp::fail(QStringLiteral("the graphics library is still running after the run"));
    if (bench.jobOnly())
        return 0;

    BenchJob::printSteps(window);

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

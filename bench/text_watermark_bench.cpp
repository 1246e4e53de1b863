// Runs one headless bulk Text Watermark job over a folder of pictures and
// prints pictures per second and peak memory, then where the run's time went.
#include "BenchJob.h"
#include "WatermarkBench.h"

#include "ToolProfiles.h"
#include "frm_Watertext.h"

int main(int argc, char** argv)
{
    BenchJob bench(argc, argv);
    const QCommandLineOption textOption(QStringLiteral("text"),
        QStringLiteral("the watermark text"), QStringLiteral("text"), QStringLiteral("Lumaro"));
    const WatermarkOptions mark(QStringLiteral("10 to 90"), QStringLiteral("70"));
    bench.parseArguments(QStringLiteral("Headless bulk Text Watermark run over a folder of "
                                        "pictures into a 1280 x 900 client area."),
        { textOption, mark.x, mark.y, mark.level }, QStringLiteral("skip the step timings"),
        ToolProfiles::textWatermark());

    TimedWatermarkWindow<frm_Watertext> window(bench.mainWindow());
    const int level = window.levelIndex(bench, mark);
    bench.openBulkJob(window);
    window.mnu_loadpic_Click();
    bench.dialogs().text(bench.value(textOption));
    window.mnu_txtwtr_Click();
    window.mnu_level_Click(level);
    window.clickMark(bench, mark);

    bench.timeSave([&] { window.mnu_sav_Click(); }, QStringLiteral("awtx-"));
    window.printDoubled(bench.pictureCount());
    if (!bench.jobOnly())
        BenchJob::printSteps(window);
    return 0;
}

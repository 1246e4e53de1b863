// Runs one headless bulk Insert Text job over a folder of pictures and prints
// pictures per second and peak memory; then times the steps of one picture
// and the decode alone, so a slow run shows where its time goes.
#include "BenchJob.h"
#include "JpegHeader.h"
#include "Stopwatch.h"
#include "TimedWindow.h"

#include "StdPicture.h"
#include "ToolProfiles.h"
#include "frm_Addtext.h"

#include <cstdio>

namespace {

using TimedAddtext = TimedWindow<frm_Addtext>;

// Counts are kept apart from the laps because printLap() divides each group's total by its own
// count.
struct DecodeTimes {
    Stopwatch::Lap progressive;
    int progressiveCount = 0;
    Stopwatch::Lap baseline;
    int baselineCount = 0;
    QSize largest; // decoded size of the largest picture
};

DecodeTimes timeDecoding(const QStringList& paths, QSize box)
{
    DecodeTimes times;
    for (const QString& path : paths) {
        // The header is read before the stopwatch starts, so the lap covers only LoadPicture.
        const bool progressive = JpegHeader::read(path).progressive;
        Stopwatch clock;
        const StdPicture picture = LoadPicture(path, box);
        const Stopwatch::Lap lap = clock.lap();
        if (progressive) {
            times.progressive += lap;
            ++times.progressiveCount;
        } else {
            times.baseline += lap;
            ++times.baselineCount;
        }
        // The areas are multiplied in qint64 so large pictures cannot overflow int; 8000 x 6000
        // gives 48,000,000. A tie keeps the earlier picture.
        if (qint64(picture.image.width()) * picture.image.height()
            > qint64(times.largest.width()) * times.largest.height())
            times.largest = picture.image.size();
    }
    return times;
}

void printDecodeTimes(const char* label, const DecodeTimes& times)
{
    std::printf("%s, ms/picture (wall | processor):\n", label);
    // Sums both groups, so the "all" line is the mean over every picture.
    Stopwatch::Lap all = times.progressive;
    all += times.baseline;
    BenchJob::printLap("all", all, times.progressiveCount + times.baselineCount);
    BenchJob::printLap(qPrintable(QStringLiteral("progressive (%1)").arg(times.progressiveCount)),
        times.progressive, times.progressiveCount);
    BenchJob::printLap(qPrintable(QStringLiteral("baseline (%1)").arg(times.baselineCount)),
        times.baseline, times.baselineCount);
    // Width times height times 4 bytes, divided by 2^20; for example, 1280 x 900 gives 4,608,000
    // bytes, or 4.4 MiB.
    std::printf("  largest decoded: %d x %d = %.1f MiB at 32 bits per pixel\n",
        times.largest.width(), times.largest.height(),
        double(times.largest.width()) * times.largest.height() * 4 / (1 << 20));
}

} // namespace

int main(int argc, char** argv)
{
    // Built first, so the allocator tuning and the headless application exist before any window.
    BenchJob bench(argc, argv);
    const QCommandLineOption textOption(QStringLiteral("text"), QStringLiteral("text to print"),
        QStringLiteral("text"), QStringLiteral("Lumaro"));
    // Unlike the watermark benchmarks, this click position is given in twips.
    const QCommandLineOption xOption(QStringLiteral("x"), QStringLiteral("click X, twips"),
        QStringLiteral("twips"), QStringLiteral("1530"));
    const QCommandLineOption yOption(QStringLiteral("y"), QStringLiteral("click Y, twips"),
        QStringLiteral("twips"), QStringLiteral("795"));
    bench.parseArguments(QStringLiteral("Headless bulk Insert Text run over a folder of pictures "
                                        "into a 1280 x 900 client area."),
        { textOption, xOption, yOption }, QStringLiteral("skip the step and decode timings"),
        ToolProfiles::insertText());

    TimedAddtext window(bench.mainWindow());
    bench.openBulkJob(window);
    // The text answer is queued before mnu_addtext_Click, which asks for it. The mouse move comes
    // before the click so the click lands at that position.
    window.mnu_load_Click();
    bench.dialogs().text(bench.value(textOption));
    window.mnu_addtext_Click();
    window.Picture1_MouseMove(bench.value(xOption).toDouble(), bench.value(yOption).toDouble());
    window.Picture1_Click();

    // The prefix must match the names the save gives its final files, or the written-file check
    // fails.
    bench.timeSave([&] { window.mnu_sav_Click(); }, QStringLiteral("adt-"));
    // With --job-only, only the timed save runs.
    if (bench.jobOnly())
        return 0;

    BenchJob::printSteps(window);
    printDecodeTimes(
        "decode only, fitted to 1280 x 900", timeDecoding(bench.pictures(), BenchJob::kClientArea));
    printDecodeTimes("decode only, full size", timeDecoding(bench.pictures(), QSize()));
    return 0;
}

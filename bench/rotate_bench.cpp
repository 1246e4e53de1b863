// Runs one headless bulk Rotate job (+90 degrees) over a folder of pictures
// and prints pictures per second and peak memory; then times the steps of the
// run, the decode alone, and the cell-by-cell turn of the largest work
// picture at every display depth.
#include "BenchJob.h"
#include "TimedWindow.h"

#include "DDBHelper.h"
#include "PictureSurface.h"
#include "RotateCells.h"
#include "RotatePicture.h"
#include "Screen.h"
#include "StdPicture.h"
#include "ToolProfiles.h"
#include "frm_Pusing.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kWorkBoxTwips = 16000;

// Counts the pictures the preview had to shrink, which were doubled.
class TimedPusing : public TimedWindow<frm_Pusing> {
public:
    using TimedWindow::TimedWindow;
    void postProcess(TemporaryOutput& temporary) override
    {
        doubled += widthShrunk || heightShrunk;
        TimedWindow::postProcess(temporary);
    }
    int doubled = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The turn of a full work picture (1067 x 1067 pixels, the most the work box
// holds) at one display depth: the read, the grid turn, the write, and the
// whole RotatePicture, median milliseconds of `rounds`.
void timeTurn(int depth, int rounds)
{
    Screen::pin(96, 96, 1920, 1080, depth);
    PictureSurface from(QStringLiteral("Picture3"));
    PictureSurface to(QStringLiteral("Picture4"));
    from.resizeTwips(kWorkBoxTwips, kWorkBoxTwips);
    QImage noise(from.innerSize(), QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    from.setPicture(noise);

    std::vector<double> read, turn, write, whole;
    for (int round = 0; round < rounds; ++round) {
        PixelGrid grid;
        int16_t code = 0;
        Stopwatch clock;
        DDBHelper::GetBitmapPixels(from, grid, code);
        read.push_back(clock.lap().processorMs);
        PixelGrid turned = rotateCells(grid, 90);
        turn.push_back(clock.lap().processorMs);
        to.resizeTwips(Screen::pixelsToTwips(turned.width(), 0),
                       Screen::pixelsToTwips(turned.height(), 1));
        clock.restart();
        DDBHelper::SetBitmapPixels(to, code, turned);
        write.push_back(clock.lap().processorMs);
        RotatePicture(from, to, 90);
        whole.push_back(clock.lap().processorMs);
    }
    std::printf("  %5d %14.2f %10.2f %15.2f %14.2f\n", depth, median(read), median(turn),
                median(write), median(whole));
}

} // namespace

int main(int argc, char** argv)
{
    BenchJob bench(argc, argv);
    bench.parseArguments(
        QStringLiteral("Headless bulk Rotate (+90 degrees) run over a folder of pictures."), {},
        QStringLiteral("skip the step, decode and turn timings"), ToolProfiles::rotate());

    TimedPusing window(bench.mainWindow());
    bench.openBulkJob(window);
    window.mnu_loadpic_Click();

    bench.timeSave([&] { window.mnu_90pos_Click(); }, QStringLiteral("rot-"));
    std::printf(
        "doubled (larger than the preview box): %d of %d\n", window.doubled, bench.pictureCount());
    if (bench.jobOnly())
        return 0;

    BenchJob::printSteps(window);

    Stopwatch::Lap decode;
    for (const QString& path : bench.pictures()) {
        Stopwatch timer;
        const StdPicture picture = LoadPicture(path, QSize(1067, 1067));
        decode += timer.lap();
    }
    std::printf("decode only, fitted to the work box, ms/picture (wall | processor):\n");
    BenchJob::printLap("all", decode, bench.pictureCount());

    std::printf("turn of a 1067 x 1067 work picture, median ms of processor time:\n");
    std::printf("  depth GetBitmapPixels rotateCells SetBitmapPixels RotatePicture\n");
    for (const int depth : {32, 24, 16, 15, 8})
        timeTurn(depth, 11);
    return 0;
}

// Runs one headless bulk Rotate job (+90 degrees) over a folder of pictures
// and prints pictures per second and peak memory; then times the steps of the
// run, the decode alone, and the cell-by-cell turn of the largest work
// picture at every display depth.
#include "ProcessUsage.h"
#include "Stopwatch.h"
#include "TimedPusing.h"

#include "DDBHelper.h"
#include "FolderListing.h"
#include "HostPath.h"
#include "PictureSurface.h"
#include "RotateCells.h"
#include "RotatePicture.h"
#include "Screen.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "StdPicture.h"
#include "StubMainWindow.h"
#include "ToolProfiles.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QSize kClientArea(1280, 900);
constexpr double kWorkBoxTwips = 16000;

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "rotate_bench: %s\n", qPrintable(why));
    std::exit(2);
}

QStringList acceptedPictures(const QString& folder)
{
    QStringList paths;
    FolderListing listing = FolderListing::ofFolder(folder);
    while (auto entry = listing.next()) {
        const int dot = entry->name.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot < 0 ? QString() : entry->name.mid(dot).toLower();
        if (!entry->name.isEmpty() && ToolProfiles::rotate().accepts(extension))
            paths << HostPath::join(folder, entry->name);
    }
    return paths;
}

void sizeClientArea(TimedPusing& window, QSize wanted)
{
    window.setWindowState(Qt::WindowNoState);
    window.show();
    QCoreApplication::processEvents();
    for (int attempt = 0; attempt < 5 && window.client().size() != wanted; ++attempt) {
        window.resize(window.size() + (wanted - window.client().size()));
        QCoreApplication::processEvents();
    }
    if (window.client().size() != wanted)
        fail(QStringLiteral("client area is %1 x %2, not %3 x %4")
                 .arg(window.client().width())
                 .arg(window.client().height())
                 .arg(wanted.width())
                 .arg(wanted.height()));
}

void printLap(const char* label, Stopwatch::Lap total, int count)
{
    count = std::max(count, 1);
    std::printf("  %-32s %7.1f | %7.1f\n", label, total.wallMs / count, total.processorMs / count);
}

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An empty Lumaro home: no window background is decoded along the way.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("LUMARO_HOME"))
        qputenv("LUMARO_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    Screen::pin(96, 96, 1920, 1080, 32);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Headless bulk Rotate (+90 degrees) run over a folder of pictures."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("folder of pictures"));
    parser.addPositionalArgument(QStringLiteral("target"), QStringLiteral("folder for the results"));
    const QCommandLineOption jobOnly(QStringLiteral("job-only"),
                                     QStringLiteral("skip the step, decode and turn timings"));
    parser.addOption(jobOnly);
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(1);
    const QString source = QDir(parser.positionalArguments()[0]).absolutePath();
    const QString target = QDir(parser.positionalArguments()[1]).absolutePath();
    QDir().mkpath(target);

    const QStringList pictures = acceptedPictures(source);
    if (pictures.isEmpty())
        fail(QStringLiteral("no pictures in %1").arg(source));

    ScriptedDialogs dialogs;
    dialogs.setFailureHandler([](const QString& why) { fail(why); });
    Services::setDialogs(&dialogs);
    StubMainWindow mainWindow;
    TimedPusing window(mainWindow);
    sizeClientArea(window, kClientArea);

    dialogs.folder(source);
    window.mnu_bulk_Click();
    dialogs.folder(target);
    window.mnu_folder_Click();
    window.mnu_loadpic_Click();

    const double memoryBefore = peakMemoryMiB();
    dialogs.ok(); // the report
    const ProcessTimes before = ProcessTimes::now();
    Stopwatch clock;
    window.mnu_90pos_Click();
    const Stopwatch::Lap job = clock.lap();
    const ProcessTimes used = ProcessTimes::now() - before;
    const double seconds = job.wallMs / 1e3;
    const double processor = job.processorMs / 1e3;
    const double memoryPeak = peakMemoryMiB();
    if (dialogs.pending() != 0 || dialogs.calls().isEmpty())
        fail(QStringLiteral("the run ended without its report"));
    const QString report = dialogs.last().text.section(QLatin1Char('\r'), 0, 0);
    const int written = int(QDir(target).entryList({QStringLiteral("rot-*")}, QDir::Files).size());
    if (written != pictures.size())
        fail(QStringLiteral("%1 pictures written, %2 expected (report: %3)")
                 .arg(written)
                 .arg(pictures.size())
                 .arg(report));

    std::printf("report: %s\n", qPrintable(report));
    std::printf("pictures: %d in %.3f s (processor time %.3f s: user %.3f s, system %.3f s)\n",
                int(pictures.size()), seconds, processor, used.userSeconds, used.systemSeconds);
    std::printf("Lumaro pictures/s: %.2f (by processor time %.2f)\n", pictures.size() / seconds,
                pictures.size() / processor);
    // pictures, wall seconds, processor seconds: read by run_rotate.sh
    std::printf("result: %d %.4f %.4f\n", int(pictures.size()), seconds, processor);
    std::printf("peak memory (ru_maxrss): %.1f MiB (%.1f MiB before the run)\n", memoryPeak,
                memoryBefore);
    std::printf("fresh pages (minor faults): %.0f per picture = %.1f MiB per picture\n",
                double(used.minorFaults) / pictures.size(),
                double(used.minorFaults) * ProcessTimes::pageMiB() / pictures.size());
    if (parser.isSet(jobOnly))
        return 0;

    std::printf("steps of the run, ms/picture (wall | processor):\n");
    for (int s = 0; s < TimedPusing::StepCount; ++s)
        printLap(TimedPusing::name(TimedPusing::Step(s)), window.total(TimedPusing::Step(s)),
                 window.pictures());
    printLap("sum", window.sum(), window.pictures());

    Stopwatch::Lap decode;
    for (const QString& path : pictures) {
        Stopwatch timer;
        const StdPicture picture = LoadPicture(path, QSize(1067, 1067));
        decode += timer.lap();
    }
    std::printf("decode only, fitted to the work box, ms/picture (wall | processor):\n");
    printLap("all", decode, int(pictures.size()));

    std::printf("turn of a 1067 x 1067 work picture, median ms of processor time:\n");
    std::printf("  depth GetBitmapPixels rotateCells SetBitmapPixels RotatePicture\n");
    for (const int depth : {32, 24, 16, 15, 8})
        timeTurn(depth, 11);
    return 0;
}

// Runs one headless bulk Insert Text job over a folder of pictures and prints
// pictures per second and peak memory; then times the steps of one picture
// and the decode alone, so a slow run shows where its time goes.
#include "BenchJob.h"
#include "JpegHeader.h"
#include "Stopwatch.h"
#include "TimedWindow.h"

#include "Screen.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "StdPicture.h"
#include "StubMainWindow.h"
#include "ToolProfiles.h"
#include "frm_Addtext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using TimedAddtext = TimedWindow<frm_Addtext>;
using BenchJob::printLap;

const QSize kClientArea(1280, 900);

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
        if (qint64(picture.image.width()) * picture.image.height()
            > qint64(times.largest.width()) * times.largest.height())
            times.largest = picture.image.size();
    }
    return times;
}

void printDecodeTimes(const char* label, const DecodeTimes& times)
{
    std::printf("%s, ms/picture (wall | processor):\n", label);
    Stopwatch::Lap all = times.progressive;
    all += times.baseline;
    printLap("all", all, times.progressiveCount + times.baselineCount);
    printLap(qPrintable(QStringLiteral("progressive (%1)").arg(times.progressiveCount)),
        times.progressive, times.progressiveCount);
    printLap(qPrintable(QStringLiteral("baseline (%1)").arg(times.baselineCount)), times.baseline,
        times.baselineCount);
    std::printf("  largest decoded: %d x %d = %.1f MiB at 32 bits per pixel\n",
        times.largest.width(), times.largest.height(),
        double(times.largest.width()) * times.largest.height() * 4 / (1 << 20));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    BenchJob::setUpHeadless(home.path());
    QApplication app(argc, argv);
    Screen::pin(96, 96, 1920, 1080, 32);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Headless bulk Insert Text run over a folder of pictures into a 1280 x 900 client area."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("folder of pictures"));
    parser.addPositionalArgument(
        QStringLiteral("target"), QStringLiteral("folder for the results"));
    const QCommandLineOption textOption(QStringLiteral("text"), QStringLiteral("text to print"),
        QStringLiteral("text"), QStringLiteral("Lumaro"));
    const QCommandLineOption xOption(QStringLiteral("x"), QStringLiteral("click X, twips"),
        QStringLiteral("twips"), QStringLiteral("1530"));
    const QCommandLineOption yOption(QStringLiteral("y"), QStringLiteral("click Y, twips"),
        QStringLiteral("twips"), QStringLiteral("795"));
    const QCommandLineOption jobOnly(
        QStringLiteral("job-only"), QStringLiteral("skip the step and decode timings"));
    parser.addOptions({ textOption, xOption, yOption, jobOnly });
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(1);
    const QString source = QDir(parser.positionalArguments()[0]).absolutePath();
    const QString target = QDir(parser.positionalArguments()[1]).absolutePath();
    const QString text = parser.value(textOption);
    const double x = parser.value(xOption).toDouble();
    const double y = parser.value(yOption).toDouble();
    QDir().mkpath(target);

    const QStringList pictures = BenchJob::acceptedPictures(source, ToolProfiles::insertText());
    if (pictures.isEmpty())
        BenchJob::fail(QStringLiteral("no pictures in %1").arg(source));

    ScriptedDialogs dialogs;
    dialogs.setFailureHandler([](const QString& why) { BenchJob::fail(why); });
    Services::setDialogs(&dialogs);
    StubMainWindow mainWindow;
    TimedAddtext window(mainWindow);
    BenchJob::sizeClientArea(window, kClientArea);

    dialogs.folder(source);
    window.mnu_bulk_Click();
    dialogs.folder(target);
    window.mnu_folder_Click();
    window.mnu_load_Click();
    dialogs.text(text);
    window.mnu_addtext_Click();
    window.Picture1_MouseMove(x, y);
    window.Picture1_Click();

    dialogs.ok(); // the report
    BenchJob::timeSave([&] { window.mnu_sav_Click(); }, dialogs, target, QStringLiteral("adt-"),
                       int(pictures.size()));
    if (parser.isSet(jobOnly))
        return 0;

    // The run's own steps, timed at the seams of the engine's write path.
    std::printf("steps of the run, ms/picture (wall | processor):\n");
    for (int s = 0; s < TimedAddtext::StepCount; ++s)
        printLap(TimedAddtext::name(TimedAddtext::Step(s)), window.total(TimedAddtext::Step(s)),
            window.pictures());
    printLap("sum", window.sum(), window.pictures());

    printDecodeTimes("decode only, fitted to 1280 x 900", timeDecoding(pictures, kClientArea));
    printDecodeTimes("decode only, full size", timeDecoding(pictures, QSize()));
    return 0;
}

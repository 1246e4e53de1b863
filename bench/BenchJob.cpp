#include "BenchJob.h"

#include "MemoryTuning.h"

#include "ChildWindow.h"
#include "FolderListing.h"
#include "HostPath.h"
#include "PictureSurface.h"
#include "ScriptedDialogs.h"
#include "ToolProfile.h"
#include "WindowArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace BenchJob {

void setUpHeadless(const QString& home)
{
    tuneMemoryForPictureJobs(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("LUMARO_HOME"))
        qputenv("LUMARO_HOME", QFile::encodeName(home));
}

void fail(const QString& why)
{
    std::fprintf(
        stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
    std::exit(2);
}

QStringList acceptedPictures(const QString& folder, const ToolProfile& profile)
{
    QStringList paths;
    FolderListing listing = FolderListing::ofFolder(folder);
    while (auto entry = listing.next()) {
        const int dot = entry->name.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot < 0 ? QString() : entry->name.mid(dot).toLower();
        if (!entry->name.isEmpty() && profile.accepts(extension))
            paths << HostPath::join(folder, entry->name);
    }
    return paths;
}

void sizeClientArea(ChildWindow& window, QSize wanted)
{
    // As the command line sizes it, so both run the same window.
    if (!WindowArea::fit(window, wanted))
        fail(QStringLiteral("client area is %1 x %2, not %3 x %4")
                 .arg(window.client().width())
                 .arg(window.client().height())
                 .arg(wanted.width())
                 .arg(wanted.height()));
}

void printLap(const char* label, Stopwatch::Lap total, int count)
{
    count = std::max(count, 1);
    std::printf("  %-30s %7.1f | %7.1f\n", label, total.wallMs / count, total.processorMs / count);
}

void timeSave(const std::function<void()>& save, const ScriptedDialogs& dialogs,
    const QString& target, const QString& finalPrefix, int pictures)
{
    const double memoryBefore = peakMemoryMiB();
    const ProcessTimes before = ProcessTimes::now();
    Stopwatch clock;
    save();
    const Stopwatch::Lap job = clock.lap();
    const ProcessTimes used = ProcessTimes::now() - before;
    const double seconds = job.wallMs / 1e3;
    const double processor = job.processorMs / 1e3;
    const double memoryPeak = peakMemoryMiB();
    if (dialogs.pending() != 0 || dialogs.calls().isEmpty())
        fail(QStringLiteral("the run ended without its report"));
    const QString report = dialogs.last().text.section(QLatin1Char('\r'), 0, 0);
    const int written
        = int(QDir(target).entryList({ finalPrefix + QLatin1Char('*') }, QDir::Files).size());
    if (written != pictures)
        fail(QStringLiteral("%1 pictures written, %2 expected (report: %3)")
                 .arg(written)
                 .arg(pictures)
                 .arg(report));

    std::printf("report: %s\n", qPrintable(report));
    std::printf("pictures: %d in %.3f s (processor time %.3f s: user %.3f s, system %.3f s)\n",
        pictures, seconds, processor, used.userSeconds, used.systemSeconds);
    std::printf("Lumaro pictures/s: %.2f (by processor time %.2f)\n", pictures / seconds,
        pictures / processor);
    // pictures, wall seconds, processor seconds: read by the bench scripts
    std::printf("result: %d %.4f %.4f\n", pictures, seconds, processor);
    std::printf(
        "peak memory (ru_maxrss): %.1f MiB (%.1f MiB before the run)\n", memoryPeak, memoryBefore);
    std::printf("fresh pages (minor faults): %.0f per picture = %.1f MiB per picture\n",
        double(used.minorFaults) / pictures,
        double(used.minorFaults) * ProcessTimes::pageMiB() / pictures);
}

} // namespace BenchJob

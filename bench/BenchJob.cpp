/*
 * Implements the shared benchmark job. parseArguments() turns the command line into absolute
 * source and target folders plus the list of accepted pictures, and it ends the process on bad
 * input. timeSave() wraps one save call with process-time, stopwatch and peak-memory readings. It
 * then checks the scripted report and the written files before printing. Both failure paths go
 * through HeadlessApp::fail, which exits with status 2.
 */
#include "BenchJob.h"

#include "MemoryTuning.h"

#include "ChildWindow.h"
#include "FolderListing.h"
#include "HostPath.h"
#include "PictureSurface.h"
#include "ToolProfile.h"
#include "WindowArea.h"

#include <QDir>

#include <algorithm>

namespace {

// Matches the lowercased extension with its dot, so "Sun.JPG" is checked as ".jpg". A name with no
// dot is checked with an empty extension, and paths keep the listing's order.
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

} // namespace

// m_allocator is declared before m_app, so this tuning runs before the headless application is
// constructed.
BenchJob::TunedAllocator::TunedAllocator() { tuneMemoryForPictureJobs(); }

BenchJob::BenchJob(int& argc, char** argv)
    : m_app(argc, argv)
{
}

void BenchJob::parseArguments(const QString& description, const QList<QCommandLineOption>& options,
    const QString& jobOnlyHelp, const ToolProfile& profile,
    const QList<QCommandLineOption>& required)
{
    m_parser.setApplicationDescription(description);
    m_parser.addHelpOption();
    m_parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("folder of pictures"));
    m_parser.addPositionalArgument(
        QStringLiteral("target"), QStringLiteral("folder for the results"));
    const QCommandLineOption jobOnlyOption(QStringLiteral("job-only"), jobOnlyHelp);
    m_parser.addOptions(options + QList<QCommandLineOption> { jobOnlyOption });
    m_parser.process(m_app.application());
    // isSet() is true only for options given on the command line, so an option with a default
    // value still counts as missing here.
    const bool missing = std::any_of(required.begin(), required.end(),
        [&](const QCommandLineOption& option) { return !m_parser.isSet(option); });
    // showHelp(1) ends the process, so the two positional arguments read below always exist.
    if (m_parser.positionalArguments().size() != 2 || missing)
        m_parser.showHelp(1);
    m_jobOnly = m_parser.isSet(jobOnlyOption);
    m_source = QDir(m_parser.positionalArguments()[0]).absolutePath();
    m_target = QDir(m_parser.positionalArguments()[1]).absolutePath();
    // Creates the target and any missing parents before a picture is written there.
    QDir().mkpath(m_target);

    m_pictures = acceptedPictures(m_source, profile);
    if (m_pictures.isEmpty())
        HeadlessApp::fail(QStringLiteral("no pictures in %1").arg(m_source));
}

void BenchJob::sizeClientArea(ChildWindow& window, QSize wanted)
{
    // As the command line sizes it, so both run the same window.
    if (!WindowArea::fit(window, wanted))
        HeadlessApp::fail(QStringLiteral("client area is %1 x %2, not %3 x %4")
                              .arg(window.client().width())
                              .arg(window.client().height())
                              .arg(wanted.width())
                              .arg(wanted.height()));
}

void BenchJob::printLap(const char* label, Stopwatch::Lap total, int count)
{
    // Clamps the divisor to 1, so a zero count prints the raw totals; for example, 0 pictures with
    // 120 ms prints 120.0.
    count = std::max(count, 1);
    std::printf("  %-30s %7.1f | %7.1f\n", label, total.wallMs / count, total.processorMs / count);
}

void BenchJob::timeSave(const std::function<void()>& save, const QString& finalPrefix)
{
    ScriptedDialogs& dialogs = m_app.dialogs();
    // Queues one OK for the report dialog that the save shows at its end; pending() below being
    // zero shows it was consumed.
    dialogs.ok(); // the report
    const int pictures = pictureCount();
    // Sampled before the run, so both the starting and the final peak memory are printed.
    const double memoryBefore = peakMemoryMiB();
    const ProcessTimes before = ProcessTimes::now();
    Stopwatch clock;
    save();
    const Stopwatch::Lap job = clock.lap();
    const ProcessTimes used = ProcessTimes::now() - before;
    // Laps are in milliseconds; dividing by 1e3 gives the seconds used for the rates.
    const double seconds = job.wallMs / 1e3;
    const double processor = job.processorMs / 1e3;
    const double memoryPeak = peakMemoryMiB();
    if (dialogs.pending() != 0 || dialogs.calls().isEmpty())
        HeadlessApp::fail(QStringLiteral("the run ended without its report"));
    // Keeps the report text up to its first carriage return, so "A\rB" gives "A".
    const QString report = dialogs.last().text.section(QLatin1Char('\r'), 0, 0);
    const int written
        = int(QDir(m_target).entryList({ finalPrefix + QLatin1Char('*') }, QDir::Files).size());
    if (written != pictures)
        HeadlessApp::fail(QStringLiteral("%1 pictures written, %2 expected (report: %3)")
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
    // Converts minor faults to MiB through the page size; with 25600 faults, 10 pictures and
    // pageMiB() of 1/256, this prints 2560 per picture, or 10.0 MiB.
    std::printf("fresh pages (minor faults): %.0f per picture = %.1f MiB per picture\n",
        double(used.minorFaults) / pictures,
        double(used.minorFaults) * ProcessTimes::pageMiB() / pictures);
}

/*
 * Implements the shared run of the picture tools. options() builds the option list, take() checks
 * and stores the files, the area and the click position, and execute() drives the tool's headless
 * window through the steps a user would take, with CommandLineDialogs answering each dialog. The
 * order in execute matters: the window is opened and shown or fitted, its options are set, a file
 * or folder and a target are chosen, the first picture is loaded, the preview is clicked and the
 * job is run. Services points at the dialogs until the scope guard closes the window.
 */
#include "PictureToolCommand.h"

#include "ArgumentValues.h"
#include "CliTexts.h"
#include "CommandLineDialogs.h"
#include "Console.h"
#include "HeadlessMainWindow.h"
#include "Interruption.h"
#include "ParsedArguments.h"
#include "PictureJob.h"
#include "PictureToolWindow.h"
#include "RuntimeError.h"
#include "Services.h"
#include "SharedOptions.h"
#include "ToolProfile.h"
#include "UsageError.h"
#include "WindowArea.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// The Insert Text window's client area on a 1280 x 1024 screen.
const QSize kDefaultArea(1280, 900);

const OptionSpec kSingle { "--single", { "FAIL", "FILE" }, { "satu gambar", "one picture" } };
const OptionSpec kBulk { "--bulk", { "DIREKTORI", "FOLDER" },
    { "setiap gambar dalam direktori", "every picture of the folder" } };
const OptionSpec kTarget { "--target", { "DIREKTORI", "FOLDER" },
    { "direktori sedia ada tempat hasil ditulis",
        "the existing folder the results are written into" } };
const OptionSpec kAt { "--at", { "X,Y", "X,Y" },
    { "tempat penjuru kiri atas teks atau tanda, dalam piksel dari\n"
      "penjuru kiri atas gambar yang telah dimuatkan (lalai 0,0)",
        "where the top-left corner of the text or mark goes, in pixels\n"
        "from the top-left corner of the fitted picture (default 0,0)" } };
const OptionSpec kArea { "--area", { "LxT", "WxH" },
    { "kawasan pratonton tempat gambar dimuatkan, dalam piksel\n"
      "(lalai 1280x900); gambar yang lebih besar dikecilkan",
        "the preview area pictures are fitted into, in pixels\n"
        "(default 1280x900); larger pictures are reduced to fit" } };

} // namespace

QList<OptionSpec> PictureToolCommand::options() const
{
    QList<OptionSpec> all { kSingle, kBulk, kTarget };
    // Without a preview area, as for Rotate, neither the help nor the parser knows --at or --area.
    if (hasPreviewArea())
        all << kAt << kArea;
    all << toolOptions() << SharedOptions::stopOnError;
    return all;
}

void PictureToolCommand::take(const ParsedArguments& arguments)
{
    // These subcommands take no positional arguments; the error names the first one given.
    if (!arguments.positionals().isEmpty())
        throw UsageError::of(CliTexts::unexpectedArgument, { arguments.positionals().first() });
    const QString single = QLatin1String(kSingle.name);
    const QString bulk = QLatin1String(kBulk.name);
    if (arguments.has(single) && arguments.has(bulk))
        throw UsageError::of(CliTexts::notBoth, { single, bulk });
    if (arguments.has(single))
        m_single = ArgumentValues::existingFile(arguments.value(single));
    else if (arguments.has(bulk))
        m_bulk = ArgumentValues::existingFolder(arguments.value(bulk));
    else
        throw UsageError::of(CliTexts::eitherOption, { single, bulk });
    // Without a target the window's own check says what is missing.
    const QString target = QLatin1String(kTarget.name);
    if (arguments.has(target))
        m_target = ArgumentValues::existingFolder(arguments.value(target));
    if (hasPreviewArea()) {
        const QString area = QLatin1String(kArea.name);
        const QString at = QLatin1String(kAt.name);
        // The area is read before --at because the position is checked with the area in hand; with
        // no --area, the default 1280x900 is used.
        m_area = arguments.has(area) ? ArgumentValues::area(area, arguments.value(area))
                                     : kDefaultArea;
        if (arguments.has(at))
            m_at = ArgumentValues::position(at, arguments.value(at), m_area);
    }
    m_stopOnError = arguments.has(QLatin1String(SharedOptions::stopOnError.name));
    takeToolOptions(arguments);
}

int PictureToolCommand::execute(const QString& language, Console& console)
{
    // The scope guard is declared after dialogs and main, so on any return or throw it runs first:
    // the window closes and Services drops the dialogs before either local is destroyed.
    CommandLineDialogs dialogs(console);
    dialogs.setStopOnError(m_stopOnError);
    Services::setDialogs(&dialogs);
    HeadlessMainWindow main(language);
    PictureToolWindow& window = openWindow(main);
    const auto cleanUp = qScopeGuard([this] {
        closeWindow();
        Services::setDialogs(nullptr);
    });
    // Without a preview area the window only needs showing; otherwise WindowArea::fit sizes it,
    // and an area it cannot reach is a usage error.
    if (!hasPreviewArea()) {
        window.show();
        QCoreApplication::processEvents();
    } else if (!WindowArea::fit(window, m_area)) {
        throw UsageError::of(CliTexts::areaNotSet,
            { QString::number(m_area.width()), QString::number(m_area.height()) });
    }
    // After the window was shown: its activation resets the tool's options.
    setToolOptions(dialogs);

    PictureJob& job = window.job();
    dialogs.setReportTitle(pick(language, profile().reportTitle));
    // The dialogs report against the current file's folder plus its name, or against nothing
    // before the run has a file.
    dialogs.setCurrentFile([&job] {
        return job.run.currentFileName.isEmpty() ? QString()
                                                 : job.run.currentFolder + job.run.currentFileName;
    });
    // Runs before each file. A pending Ctrl+C ends the run here, between two files; otherwise a
    // progress line such as file 3 of 10 is printed.
    job.beforeEachFile = [&](int number, int total, const QString& name) {
        if (Interruption::requested())
            throw RuntimeError(Failure { 0, CliTexts::filled(CliTexts::interrupted), QString() });
        console.progress(CliTexts::filled(language, CliTexts::progress,
            { QString::number(number), QString::number(total), name }));
    };

    // Each answer is queued before the menu command whose dialog takes it.
    if (!m_single.isEmpty()) {
        dialogs.answerFile(m_single);
        chooseSingle();
    } else {
        dialogs.answerFolder(m_bulk);
        chooseBulk();
    }
    if (!m_target.isEmpty()) {
        dialogs.answerFolder(m_target);
        chooseTarget();
    }
    loadPicture();
    // Once a dialog answer has been refused, nothing further is attempted.
    if (dialogs.refused())
        return dialogs.finish();
    // A first picture Load Picture could not show stays the run's first
    // file, as in the window: the run meets it again and goes on after it.
    // A folder that could not be listed leaves nothing to run.
    if (dialogs.stops() > 0 && (m_stopOnError || job.run.currentFileName.isEmpty()))
        return dialogs.finish();
    if (hasPreviewArea()) {
        // Counting the stops before the click separates a failure of the click itself from earlier
        // ones that the run will meet again.
        const int stopsBefore = dialogs.stops();
        clickPreview(m_at);
        // What fails for the click (a logo that cannot be loaded) would
        // fail for every picture.
        if (dialogs.stops() > stopsBefore)
            return dialogs.finish();
    }
    runJob();
    return dialogs.finish();
}

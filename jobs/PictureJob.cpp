/*
 * Drives one picture tool's job: choosing source and target, loading the first picture as a
 * preview, and the run that turns each accepted picture into an output file. The host does all
 * window work and tool-specific composing. settings holds the user's choices and run holds the
 * walk through the listing. LoadPreviewPicture fills run.listing and the first name, and
 * RunPictureJob walks on from there. In a bulk run, a DecodeAhead lives for the whole run and is
 * asked for pictures ahead of the one being written. The guard classes restore the commands and
 * report each picture's end on every way out, exceptions included.
 */
#include "PictureJob.h"

#include "BusyPointer.h"
#include "DecodeAhead.h"
#include "CommonDialog.h"
#include "Dialogs.h"
#include "DoEvents.h"
#include "HostPath.h"
#include "MemoryTuning.h"
#include "OutputWriter.h"
#include "PictureToolHost.h"
#include "ReportText.h"
#include "RuntimeError.h"
#include "Services.h"
#include "SharedTexts.h"
#include "TemporaryOutput.h"
#include "ToolProfile.h"

namespace {

// Turns the job commands off for a step and on again on every way out.
class CommandsOff {
public:
    CommandsOff(PictureToolHost& host, bool running)
        : m_host(host)
        , m_running(running)
    {
        // The same running flag goes to both calls, so the host knows which step is switching its
        // commands.
        m_host.setJobCommandsEnabled(false, m_running);
    }
    ~CommandsOff() { m_host.setJobCommandsEnabled(true, m_running); }
    CommandsOff(const CommandsOff&) = delete;
    CommandsOff& operator=(const CommandsOff&) = delete;

private:
    PictureToolHost& m_host;
    bool m_running;
};

// Tells the tool that one picture's work is over, on every way out of it.
class PictureFinished {
public:
    explicit PictureFinished(PictureToolHost& host)
        : m_host(host)
    {
    }
    // Runs even when writeOutput throws, so the host hears of each picture it began.
    ~PictureFinished() { m_host.pictureFinished(); }
    PictureFinished(const PictureFinished&) = delete;
    PictureFinished& operator=(const PictureFinished&) = delete;

private:
    PictureToolHost& m_host;
};

} // namespace

PictureJob::PictureJob(const ToolProfile& profile, PictureToolHost& host)
    : m_profile(profile)
    , m_host(host)
{
}

PictureJob::~PictureJob() = default;

void PictureJob::chooseSingleFile()
{
    m_host.clearPreview();
    m_host.hidePreview();
    settings.mode = JobMode::Single;
    CommonDialog& dialog = m_host.commonDialog();
    dialog.Filter = QString::fromLatin1(SharedTexts::pictureFilter);
    dialog.DialogTitle = pick(m_host.language(), SharedTexts::selectFileTitle);
    dialog.ShowOpen(m_host.dialogOwner());
    settings.singleFilePath = dialog.FileName;
    m_host.showSourceText(
        JobSettings::singleLabel(m_profile, m_host.language(), settings.singleFilePath));
    m_host.afterSourceChoice(true);
}

void PictureJob::chooseBulkFolder()
{
    settings.mode = JobMode::Bulk;
    m_host.clearPreview();
    m_host.hidePreview();
    const QString chosen = m_host.selectFolder();
    // A cancelled choice comes back empty and keeps the previous folder, though the label is still
    // refreshed.
    if (!chosen.isEmpty())
        settings.bulkFolder = JobSettings::heldFolder(chosen);
    m_host.showSourceText(
        JobSettings::folderLabel(m_profile.bulkPrefix, m_host.language(), settings.bulkFolder));
    m_host.afterSourceChoice(false);
}

void PictureJob::chooseTargetFolder()
{
    const QString chosen = m_host.selectFolder();
    // As with the bulk folder, an empty choice keeps the previous target.
    if (!chosen.isEmpty())
        settings.targetFolder = JobSettings::heldFolder(chosen);
    m_host.showTargetText(
        JobSettings::folderLabel(m_profile.targetPrefix, m_host.language(), settings.targetFolder));
    m_host.afterTargetChoice();
}

void PictureJob::failOutsideLoop(const RuntimeError& failure)
{
    const QString language = m_host.language();
    Services::dialogs().plain(m_host.dialogOwner(), pick(language, SharedTexts::failureTitle),
                              failure.description(language));
    m_host.clearPreview();
}

bool PictureJob::askToContinue(const RuntimeError& failure)
{
    const QString language = m_host.language();
    // A yes answer lets the run go on with the next file.
    return Services::dialogs().question(
        m_host.dialogOwner(), pick(language, SharedTexts::failureTitle),
        failure.description(language) + QLatin1Char('\n')
            + pick(language, SharedTexts::continueQuestion));
}

namespace {
// What the decodes running at once and the pictures waiting to be taken may
// hold: two large baseline photos, or a progressive one of about 30
// megapixels, beside a few decoded pictures; a larger decode runs alone.
// Keeps a bulk run's peak under 200 MiB.
constexpr qint64 kDecodeMemoryBudget = qint64(96) << 20;
// LUMARO_DECODE_WORKERS overrides the number for the whole program (0: no
// decoding ahead), so a run with and without workers can be compared.
int& workersSetting()
{
    // A function-local static is initialised once, on first use, so the variable is read once per
    // program. Negative values become 0, and Qt reads a non-numeric value as 0, meaning no
    // workers.
    static int workers = qEnvironmentVariableIsSet("LUMARO_DECODE_WORKERS")
        ? std::max(0, qEnvironmentVariableIntValue("LUMARO_DECODE_WORKERS"))
        : DecodeAhead::workersForThisMachine();
    return workers;
}
} // namespace

// Applies to runs started afterwards, since each run reads it when it creates its DecodeAhead.
void PictureJob::setDecodeWorkers(int workers) { workersSetting() = std::max(0, workers); }
int PictureJob::decodeWorkers() { return workersSetting(); }

void PictureJob::decodeAhead()
{
    // Preview loads and single-file runs have no DecodeAhead and decode nothing ahead.
    if (!m_ahead || settings.mode != JobMode::Bulk)
        return;
    const QSize box = m_host.decodeBox();
    int asked = 0;
    // Entries with a failure or a refused extension are skipped without counting, so up to
    // kPicturesAhead accepted pictures are asked for. prefetch ignores repeats, so calling this
    // for each picture adds only the new ones.
    for (int ahead = 0; asked < kPicturesAhead; ++ahead) {
        const auto entry = run.listing.peek(ahead);
        if (!entry)
            break;
        if (entry->failure || !m_profile.accepts(RunState::extensionOf(entry->name)))
            continue;
        // The box must be the one take will use, or take finds no job and decodes the picture
        // again.
        m_ahead->prefetch(run.currentFolder + entry->name, box);
        ++asked;
    }
}

void PictureJob::writeOutput(const QString& source)
{
    const PictureFinished finished(m_host);
    const QString target = settings.targetFolder;
    const QSize box = m_host.decodeBox();
    // The next pictures go to the workers first, so they are busy while
    // this one is decoded or awaited.
    decodeAhead();
    // Without a DecodeAhead, the picture is decoded on this thread.
    const StdPicture picture = m_ahead ? m_ahead->take(source, box) : LoadPicture(source, box);
    TemporaryOutput temporary(OutputWriter::temporaryPath(m_profile, target, run.baseName));
    // run.temporaryOutputPath is cleared at the start of each file, so it only ever names this
    // picture's temporary.
    run.temporaryOutputPath = temporary.path();
    temporary.write(m_host.composePicture(source, picture, run));
    m_host.postProcess(temporary);
    const QString finalPath = OutputWriter::finalPath(m_profile, target, run.baseName, run.extension);
    OutputWriter::ReencodeOutput(temporary, finalPath, run.extension);
    m_host.clearPreview();
    m_host.outputWritten(finalPath);
}

bool PictureJob::passesChecks(JobStep step)
{
    // Any notice blocks the step, after it has been shown.
    const auto notice = settings.validate(m_profile, step, m_host.language(), m_host.logoPath());
    if (notice)
        Services::dialogs().notice(m_host.dialogOwner(), notice->title, notice->text);
    return !notice;
}

void PictureJob::LoadPreviewPicture()
{
    if (!passesChecks(JobStep::LoadPicture))
        return;
    const QString language = m_host.language();
    CommandsOff off(m_host, false);
    BusyPointer busy;
    try {
        m_host.prepareLoadStep();
        // Lets the window repaint the disabled commands and the host's preparation before the
        // folder is read.
        DoEvents();
        if (settings.mode == JobMode::Bulk) {
            run.currentFolder = HostPath::withTrailingSeparator(settings.bulkFolder);
            run.listing = FolderListing::ofFolder(settings.bulkFolder);
            // A folder that cannot be listed is thrown into the catch; a single file's listing has
            // no such check.
            raise(run.listing.failure());
        } else {
            run.currentFolder = HostPath::folderOf(settings.singleFilePath);
            run.listing = FolderListing::ofFile(settings.singleFilePath);
        }
        run.advance();
        // An empty name after advance means the listing had no entry.
        if (run.currentFileName.isEmpty()) {
            busy.restore();
            Services::dialogs().notice(m_host.dialogOwner(),
                                       QString::fromLatin1(SharedTexts::emptyFolderTitle),
                                       pick(language, SharedTexts::emptyFolder));
            return;
        }
        raise(run.currentFailure);
        run.resetInvalid();
        run.splitName();
        // A file of a kind the tool does not take is recorded as refused and not shown.
        if (!m_profile.accepts(run.extension)) {
            run.refuse();
        } else {
            m_host.showFirstPicture(run.currentFolder + run.currentFileName);
            DoEvents();
        }
    } catch (const RuntimeError& e) {
        // The busy pointer is restored before the dialog so the user sees the normal pointer.
        busy.restore();
        failOutsideLoop(e);
    }
}

void PictureJob::RunPictureJob()
{
    if (!passesChecks(JobStep::Run))
        return;
    const QString language = m_host.language();
    CommandsOff off(m_host, true);
    BusyPointer busy;
    run.visited = 0;
    DoEvents();
    run.resetInvalid();
    // Pictures decoded ahead live as long as the run; what was not taken is
    // dropped on every way out.
    struct Ahead {
        std::unique_ptr<DecodeAhead>& ahead;
        // Runs on every way out of the run, including the early return and exceptions, so workers
        // are joined and untaken pictures dropped.
        ~Ahead()
        {
            ahead.reset();
            releaseFreedMemory(); // the run's buffers were kept for its pictures
        }
    } aheadScope{m_ahead};
    // Created after aheadScope, so the guard covers it; the scope is there even when there are no
    // workers.
    if (decodeWorkers() > 0)
        m_ahead = std::make_unique<DecodeAhead>(decodeWorkers(), kDecodeMemoryBudget);

    // Starts from the first name that LoadPreviewPicture left in run.
    while (!run.currentFileName.isEmpty()) {
        try {
            if (beforeEachFile)
                beforeEachFile(run.listing.taken(), run.listing.size(), run.currentFileName);
            // A failure recorded for this entry is thrown into the same catch, so the user may
            // skip past it.
            raise(run.currentFailure);
            run.splitName();
            run.temporaryOutputPath.clear();
            if (!m_profile.accepts(run.extension))
                run.refuse();
            else
                writeOutput(run.currentFolder + run.currentFileName);
            // Counts only files that got through without a throw, refused files included.
            ++run.visited;
        } catch (const RuntimeError& e) {
            busy.restore();
            // A no ends the run at once: the guards restore the commands and drop the pictures
            // decoded ahead, and settings stay as they were.
            if (!askToContinue(e)) {
                m_host.clearPreview();
                return; // no report, nothing emptied
            }
            busy.resume();
        }
        // A single-file run handles just its one file.
        if (settings.mode != JobMode::Bulk)
            break;
        // Advances after a success and after a failure the user chose to continue past.
        run.advance();
    }
    // A bulk run ends with the name already empty; a single-file run breaks out before advancing,
    // so its state is cleared here to match.
    if (settings.mode != JobMode::Bulk) {
        run.currentFileName.clear();
        run.currentFailure.reset();
    }

    m_host.hidePreview();
    busy.restore();
    if (run.invalidCount == 0)
        run.invalidList = pick(language, SharedTexts::noInvalidFile);
    Services::dialogs().notice(m_host.dialogOwner(), pick(language, m_profile.reportTitle),
                               ReportText(m_profile, language, run.visited, run.invalidList,
                                          run.invalidCount));
    m_host.clearPreview();
    // Both source choices are cleared, so the next run needs a new choice; the target folder is
    // kept.
    settings.singleFilePath.clear();
    settings.bulkFolder.clear();
    m_host.clearAfterRun();
}

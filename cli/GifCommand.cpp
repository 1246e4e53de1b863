/*
 * Builds one animated GIF from the pictures of one or more folders, through the same parts the
 * window uses. take() checks the arguments and stores the folders, the delay text and the output
 * path. execute() has listFrames() list every folder, keep the ".bmp" and ".jpg" entries and load
 * each once, so only pictures that load are kept. The multi-frame writer then joins them. Every
 * message goes through one CommandLineDialogs, whose finish() gives the exit status.
 */
#include "GifCommand.h"

#include "AnimGifTexts.h"
#include "ArgumentValues.h"
#include "CliTexts.h"
#include "CommandLineDialogs.h"
#include "Console.h"
#include "FolderListing.h"
#include "FrameList.h"
#include "HostPath.h"
#include "Interruption.h"
#include "ParsedArguments.h"
#include "RuntimeError.h"
#include "Screen.h"
#include "SharedOptions.h"
#include "StdPicture.h"
#include "UsageError.h"
#include "cGDIP.h"
#include "cMultiPage.h"

#include <QDir>
#include <QFileInfo>

namespace {

const OptionSpec kDelay { "--delay", { "N", "N" },
    { "tempoh setiap gambar, dalam perseratus saat (lalai 100)",
        "how long each picture shows, in hundredths of a second\n(default 100)" } };
const OptionSpec kOut { "--out", { "FAIL", "FILE" },
    { "fail GIF yang ditulis (lalai: Lumaro-anim.gif dalam direktori\nterakhir)",
        "the GIF file to write (default: Lumaro-anim.gif in the last\nfolder)" } };

// The window's preview box (Image1, 8895 x 6135 twips): each picture is
// read once at that size, as the window shows it when it lists it.
QSize previewBox() { return QSize(Screen::twipsToPixels(8895, 0), Screen::twipsToPixels(6135, 1)); }

// Builds a usage error from a window notice, each language's text prefixed with AnimGifTexts'
// title and ": ".
UsageError windowNotice(const BilingualText& text)
{
    const LocalText message = CliTexts::filled(text);
    const QString title = QString::fromLatin1(AnimGifTexts::title) + QStringLiteral(": ");
    return UsageError { { title + message.bm, title + message.eng }, false };
}

} // namespace

BilingualText GifCommand::synopsis() const
{
    return { "DIREKTORI... [--delay N] [--out FAIL]", "FOLDER... [--delay N] [--out FILE]" };
}

BilingualText GifCommand::description() const
{
    return { "Menggabungkan gambar \".bmp\" dan \".jpg\" dalam setiap DIREKTORI, mengikut\n"
             "susunan, menjadi satu fail GIF animasi yang berulang tanpa henti, seperti\n"
             "tetingkap Bina Fail GIF Animasi.",
        "Joins the \".bmp\" and \".jpg\" pictures of each FOLDER, in order, into one\n"
        "endlessly looping animated GIF file, as the Create Animated GIF File window\n"
        "does." };
}

QList<OptionSpec> GifCommand::options() const
{
    return { kDelay, kOut, SharedOptions::stopOnError };
}

void GifCommand::take(const ParsedArguments& arguments)
{
    if (arguments.positionals().isEmpty())
        throw UsageError::of(CliTexts::missingFolderArgument);
    // Each positional must be an existing folder; their order here is the order of the frames.
    for (const QString& folder : arguments.positionals())
        m_folders << ArgumentValues::existingFolder(folder);

    // The delay box takes digits only and refuses more than its limit.
    const QString delay = QLatin1String(kDelay.name);
    // Without --delay, the window's default text goes through the same checks; an empty value gets
    // the no-delay notice.
    m_delay = arguments.has(delay) ? arguments.value(delay)
                                   : QString::fromLatin1(AnimGifTexts::kDefaultDelay);
    if (m_delay.isEmpty())
        throw windowNotice(AnimGifTexts::noDelay);
    for (const QChar c : m_delay)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            ArgumentValues::refuse(delay, m_delay, CliTexts::takesDelay);
    // Leading zeros are dropped first, so "00150" is tested as "150". More than five significant
    // digits fails before toInt could overflow. All zeros leave an empty string whose toInt is 0.
    QString significant = m_delay;
    while (significant.startsWith(QLatin1Char('0')))
        significant.remove(0, 1);
    if (significant.size() > 5 || significant.toInt() > AnimGifTexts::kDelayLimit)
        throw windowNotice(AnimGifTexts::delayLimit);

    const QString out = QLatin1String(kOut.name);
    if (arguments.has(out)) {
        const QString value = arguments.value(out);
        const QFileInfo file(value);
        // The name must end in ".gif" in any case, must not be a folder, and its folder must
        // exist; the stored path is absolute and cleaned.
        if (!value.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) || file.isDir()
            || !file.absoluteDir().exists())
            ArgumentValues::refuse(out, value, CliTexts::takesGifName);
        m_output = QDir::cleanPath(file.absoluteFilePath());
    } else {
        m_output = FrameList::outputPath(m_folders.last());
    }
    m_stopOnError = arguments.has(QLatin1String(SharedOptions::stopOnError.name));
}

bool GifCommand::listFrames(CommandLineDialogs& dialogs, const QString& language, Console& console)
{
    const QString title = QStringLiteral("Error");
    QStringList candidates;
    for (const QString& folder : m_folders) {
        // A folder that cannot be listed ends the whole job, whatever the stop-on-error option
        // says. An unreadable entry asks to go on, naming no file.
        FolderListing listing = FolderListing::ofFolder(HostPath::withTrailingSeparator(folder));
        if (listing.failure()) {
            dialogs.fail(title, listing.failure()->description.pick(language));
            return false;
        }
        while (const auto entry = listing.next()) {
            if (entry->failure) {
                if (!dialogs.failOnFile(
                        title, QString(), entry->failure->description.pick(language)))
                    return false;
                continue;
            }
            if (FrameList::isFramePicture(entry->name))
                candidates << FrameList::entryText(folder, entry->name);
        }
    }

    const uint16_t delay = FrameList::delayFor(m_delay);
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString& path = candidates[i];
        // An interruption between pictures ends the listing; failOnFile still counts a failure, so
        // the status is 1.
        if (Interruption::requested()) {
            dialogs.failOnFile(title, path, CliTexts::filled(language, CliTexts::interrupted));
            return false;
        }
        console.progress(CliTexts::filled(language, CliTexts::progress,
            { QString::number(i + 1), QString::number(candidates.size()),
                HostPath::fileName(path) }));
        try {
            // The picture is read only to prove it loads, at the preview's size; its result is
            // dropped and only the path is kept.
            LoadPicture(path, previewBox());
        } catch (const RuntimeError& failure) {
            if (!dialogs.failOnFile(title, path, failure.description(language)))
                return false;
            continue;
        }
        m_frames << path;
        m_delays.push_back(delay);
    }
    return true;
}

int GifCommand::execute(const QString& language, Console& console)
{
    CommandLineDialogs dialogs(console);
    dialogs.setStopOnError(m_stopOnError);
    const QString title = QStringLiteral("Error");
    // A stopped listing finishes at once, with the failures already counted.
    if (!listFrames(dialogs, language, console))
        return dialogs.finish();
    console.endProgress();
    // Having no readable picture is a refusal (status 2), unless a picture failed on the way,
    // which makes it 1.
    if (m_frames.isEmpty()) {
        dialogs.refuse(QString::fromLatin1(AnimGifTexts::title),
            CliTexts::filled(language, AnimGifTexts::noFiles));
        return dialogs.finish();
    }
    try {
        cGDIP gdip;
        // Errors the cGDIP object signals become failure lines, each making the status 1.
        QObject::connect(&gdip, &cGDIP::Error,
            [&](int32_t, const QString& description, const QString& className) {
                dialogs.fail(title, className + QStringLiteral(": ") + description);
            });
        // The writer cannot stop half-way; a signal meanwhile takes its
        // unfinished file away with the program.
        Interruption::removeOnSignal(m_output + QStringLiteral(".part"),
            CliTexts::filled(language, CliTexts::interruptedGif));
        // The ".part" file is registered just before the write and released right after, so only a
        // signal during the write removes it.
        const bool written = cMultiPage().SaveMultipageGif(m_frames, m_delays, m_output, gdip, 0);
        Interruption::clearRemoveOnSignal();
        if (!written)
            dialogs.fail(title, CliTexts::filled(language, CliTexts::gifNotWritten, { m_output }));
        else
            dialogs.report(CliTexts::filled(language, AnimGifTexts::created));
    } catch (const RuntimeError& failure) {
        // A throw skips the release above, so it is repeated here.
        Interruption::clearRemoveOnSignal();
        dialogs.fail(title, failure.description(language));
    }
    return dialogs.finish();
}

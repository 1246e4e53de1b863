/*
 * Implements the rename subcommand. take() requires exactly one folder and a --prefix. execute()
 * opens either a rehearsal window that prints each planned rename or one that renames with a
 * progress line per file. It then lists the folder and starts the rename through the window's own
 * buttons. CommandLineDialogs answers the folder dialog and collects the notices, and the scope
 * guard destroys the window and unsets Services before the dialogs go.
 */
#include "RenameCommand.h"

#include "ArgumentValues.h"
#include "CliTexts.h"
#include "CommandLineDialogs.h"
#include "Console.h"
#include "HeadlessMainWindow.h"
#include "ParsedArguments.h"
#include "RenameRehearsal.h"
#include "RenameWithProgress.h"
#include "Services.h"
#include "SharedOptions.h"
#include "UsageError.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

namespace {

const OptionSpec kPrefix { "--prefix", { "P", "P" },
    { "awalan nama baru (diperlukan; \"\" memberi -0000.jpg ...)",
        "the new names' prefix (required; \"\" gives -0000.jpg ...)" } };
const OptionSpec kDryRun { "--dry-run", {},
    { "hanya cetak pasangan Sebelum → Selepas; tiada fail diubah",
        "only print the Before → After pairs; no file is touched" } };

} // namespace

BilingualText RenameCommand::synopsis() const
{
    return { "DIREKTORI --prefix P [--dry-run]", "FOLDER --prefix P [--dry-run]" };
}

BilingualText RenameCommand::description() const
{
    return { "Memberi setiap fail dalam DIREKTORI nama P + \"-\" + pembilang empat digit +\n"
             "sambungannya, mengikut susunan senarai, seperti tetingkap Menamakan Fail\n"
             "Secara Pukal. Fail yang sedia ada tidak pernah diganti.",
        "Gives every file of FOLDER the name P + \"-\" + a four-digit counter + its\n"
        "extension, in listing order, as the Rename File in Bulk window does. A file\n"
        "that is already there is never replaced." };
}

QList<OptionSpec> RenameCommand::options() const
{
    return { kPrefix, kDryRun, SharedOptions::stopOnError };
}

void RenameCommand::take(const ParsedArguments& arguments)
{
    const QStringList& folders = arguments.positionals();
    // No folder at all and two or more folders are the same usage error.
    if (folders.size() != 1)
        throw UsageError::of(CliTexts::oneFolderArgument);
    m_folder = ArgumentValues::existingFolder(folders.first());
    const QString prefix = QLatin1String(kPrefix.name);
    // An empty value such as --prefix="" counts as given; only a missing option is refused.
    if (!arguments.has(prefix))
        throw UsageError::of(CliTexts::requiredOption, { prefix });
    m_prefix = arguments.value(prefix);
    m_dryRun = arguments.has(QLatin1String(kDryRun.name));
    m_stopOnError = arguments.has(QLatin1String(SharedOptions::stopOnError.name));
}

int RenameCommand::execute(const QString& language, Console& console)
{
    CommandLineDialogs dialogs(console);
    dialogs.setStopOnError(m_stopOnError);
    Services::setDialogs(&dialogs);
    HeadlessMainWindow main(language);
    // Both window kinds derive from frm_RenBulk, so the rest of execute is the same with or
    // without --dry-run.
    std::unique_ptr<frm_RenBulk> window;
    if (m_dryRun)
        window = std::make_unique<RenameRehearsal>(
            main, [&console](const QString& from, const QString& to) {
                console.out(from + QStringLiteral(" → ") + to);
            });
    else
        window = std::make_unique<RenameWithProgress>(
            main, [&console, &language](int number, int total, const QString& name) {
                console.progress(CliTexts::filled(language, CliTexts::progress,
                    { QString::number(number), QString::number(total), name }));
            });
    // Declared after window and dialogs, so it runs first on return: the window is gone before
    // Services loses the dialogs.
    const auto cleanUp = qScopeGuard([&window] {
        window.reset();
        Services::setDialogs(nullptr);
    });
    window->show();
    QCoreApplication::processEvents();

    dialogs.answerFolder(m_folder);
    window->cmddir_Click();
    // A folder that cannot be listed, or a listing stopped at a failure,
    // leaves nothing to rename.
    if (dialogs.refused() || dialogs.stops() > 0)
        return dialogs.finish();
    // The prefix as if pasted into the box: the key filter is for typing.
    window->txtname->setText(m_prefix);
    // The count of renamed files ends the job; a notice before it under the
    // same title (too many files) says the job did not get through.
    dialogs.setReportTitle(QStringLiteral("Lumaro"));
    window->cmdRen_Click();
    // finish is told whether files were really renamed, so a rehearsal passes false.
    return dialogs.finish(!m_dryRun);
}

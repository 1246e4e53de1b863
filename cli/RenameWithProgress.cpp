/*
 * Reports progress before passing each rename on to the window's own renameFile.
 */
#include "RenameWithProgress.h"

#include "HostPath.h"

#include <QListWidget>

RenameWithProgress::RenameWithProgress(
    MainWindowFace& main, std::function<void(int number, int total, const QString& name)> progress)
    : frm_RenBulk(main)
    , m_progress(std::move(progress))
{
}

MaybeFailure RenameWithProgress::renameFile(const QString& from, const QString& to)
{
    // The total is the window's file-list count; the first rename reports 1 of that count.
    m_progress(++m_done, lstFiles1->count(), HostPath::fileName(from));
    return frm_RenBulk::renameFile(from, to);
}

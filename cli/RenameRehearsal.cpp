/*
 * Overrides the rename step so each planned pair goes to the callback and counts as done, while no
 * file is touched.
 */
#include "RenameRehearsal.h"

RenameRehearsal::RenameRehearsal(
    MainWindowFace& main, std::function<void(const QString& from, const QString& to)> planned)
    : frm_RenBulk(main)
    , m_planned(std::move(planned))
{
}

MaybeFailure RenameRehearsal::renameFile(const QString& from, const QString& to)
{
    m_planned(from, to);
    return std::nullopt;
}

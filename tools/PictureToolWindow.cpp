/*
 * Implements the members shared by the picture tool windows. The constructor passes the tool
 * profile and this window, as host, to the job engine. The host hooks hand off to free helpers, or
 * switch commands on and off.
 */
#include "PictureToolWindow.h"

#include "BrowseForFolder.h"
#include "ConvertTwipsToPixels.h"

#include <QAction>

PictureToolWindow::PictureToolWindow(MainWindowFace& main, const ToolProfile& profile)
    : ChildWindow(main)
    , m_job(profile, *this)
{
}

int32_t PictureToolWindow::ConvertTwipsToPixels(int32_t lngTwips, uint8_t bytDirection) const
{
    return ::ConvertTwipsToPixels(lngTwips, bytDirection);
}

QString PictureToolWindow::selectFolder() { return SelectFolder(this); }

void PictureToolWindow::setJobCommandsEnabled(bool enabled, bool running)
{
    for (QAction* command : m_jobCommands)
        command->setEnabled(enabled);
    // During a run, the actions named in the profile's blockedDuringRun list are switched too.
    // They are found by object name among this window's children, and a name with no match is
    // skipped.
    if (running)
        for (const QString& name : m_job.profile().blockedDuringRun)
            if (auto* command = findChild<QAction*>(name))
                command->setEnabled(enabled);
    // The flag ends up matching the last call's `enabled` value.
    m_previewClicksEnabled = enabled;
}

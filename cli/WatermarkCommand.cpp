/*
 * Turns each shared watermark step into the matching menu or mouse handler of the window that the
 * subclass's window() returns, so a window must already be open. The level is handled in two
 * steps: takeLevel stores "--level" while the arguments are read, and chooseLevel later picks that
 * entry of the window's level menu.
 */
#include "WatermarkCommand.h"

#include "ArgumentValues.h"
#include "CliTexts.h"
#include "ParsedArguments.h"
#include "WatermarkWindow.h"

#include <QAction>

void WatermarkCommand::chooseSingle() { window().mnu_single_Click(); }
void WatermarkCommand::chooseBulk() { window().mnu_bulk_Click(); }
void WatermarkCommand::chooseTarget() { window().mnu_folder_Click(); }
void WatermarkCommand::loadPicture() { window().mnu_loadpic_Click(); }
void WatermarkCommand::runJob() { window().mnu_sav_Click(); }

void WatermarkCommand::clickPreview(QPoint at)
{
    // The preview works in pixels once a picture is fitted, in twips before.
    WatermarkWindow& w = window();
    // The point is converted into the preview's current units, and the move is delivered before
    // the click, as a real pointer would deliver them.
    w.Picture1_MouseMove(w.Picture1->fromPixelsX(at.x()), w.Picture1->fromPixelsY(at.y()));
    w.Picture1_Click();
}

void WatermarkCommand::takeLevel(const ParsedArguments& arguments, const QString& levels)
{
    const QString option = QStringLiteral("--level");
    // Without the option m_level stays empty, which chooseLevel reads as leaving the window's
    // level unchanged.
    if (arguments.has(option))
        m_level = ArgumentValues::level(option, arguments.value(option), levels);
}

void WatermarkCommand::chooseLevel()
{
    if (m_level.isEmpty())
        return;
    const QList<QAction*>& levels = window().mnu_levels;
    QStringList offered;
    for (int i = 0; i < levels.size(); ++i) {
        // An exact match on the menu text, so "70%" picks the entry whose caption is "70%".
        if (levels[i]->text() == m_level) {
            window().mnu_level_Click(i);
            return;
        }
        // Each caption is offered without its last character, so "70%" is listed as "70".
        offered << levels[i]->text().chopped(1);
    }
    // Reached only when no entry matched, so offered names every level of the menu.
    ArgumentValues::refuse(QStringLiteral("--level"), m_level.chopped(1), CliTexts::takesOneOf,
        { offered.join(QStringLiteral(", ")) });
}

#pragma once

#include "PictureToolCommand.h"

class WatermarkWindow;

// What the text and logo watermark subcommands share: the commands of the
// shared watermark window, its transparency levels and the click.
class WatermarkCommand : public PictureToolCommand {
protected:
    virtual WatermarkWindow& window() = 0;

    void chooseSingle() override;
    void chooseBulk() override;
    void chooseTarget() override;
    void loadPicture() override;
    void clickPreview(QPoint at) override;
    void runJob() override;

    // "--level" read as the level menu reads ("70%"), when it was given.
    void takeLevel(const ParsedArguments& arguments, const QString& levels);
    // The level through its menu command; UsageError for a level the menu
    // does not hold.
    void chooseLevel();

private:
    QString m_level;
};

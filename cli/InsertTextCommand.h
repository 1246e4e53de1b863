/*
 * Declares the text subcommand on top of PictureToolCommand, which calls these overrides in a
 * fixed order: the options are read into the fields while parsing, then the window is opened, set
 * up, pointed at its files, clicked and run.
 */
#pragma once

#include "FontRequest.h"
#include "PictureToolCommand.h"

#include <memory>

class frm_Addtext;

// lumaro text: the Insert Text window's job.
class InsertTextCommand : public PictureToolCommand {
public:
    InsertTextCommand();
    // Defined out of line, where frm_Addtext is complete, because std::unique_ptr must see the
    // full type to destroy it.
    ~InsertTextCommand() override;

    QString name() const override { return QStringLiteral("text"); }
    BilingualText summary() const override
    {
        return { "mencetak satu baris teks pada gambar", "print a line of text on pictures" };
    }
    BilingualText synopsis() const override;
    BilingualText description() const override;

protected:
    const ToolProfile& profile() const override;
    QList<OptionSpec> toolOptions() const override;
    void takeToolOptions(const ParsedArguments& arguments) override;
    PictureToolWindow& openWindow(MainWindowFace& main) override;
    void closeWindow() override;
    void chooseSingle() override;
    void chooseBulk() override;
    void chooseTarget() override;
    void loadPicture() override;
    void setToolOptions(CommandLineDialogs& dialogs) override;
    void clickPreview(QPoint at) override;
    void runJob() override;

private:
    QString m_text;
    FontRequest m_font;
    QString m_colour; // as given, empty for the window's black
    // Owned here, so closeWindow can destroy the window while the run's dialogs are still in
    // place.
    std::unique_ptr<frm_Addtext> m_window;
};

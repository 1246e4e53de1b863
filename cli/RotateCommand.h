#pragma once

#include "PictureToolCommand.h"

#include <memory>

class frm_Pusing;

// lumaro rotate: the Rotate Picture window's job. The window fits pictures
// into boxes of its own, so there is no preview area and no click.
class RotateCommand : public PictureToolCommand {
public:
    RotateCommand();
    ~RotateCommand() override;

    QString name() const override { return QStringLiteral("rotate"); }
    BilingualText summary() const override
    {
        return { "memusingkan gambar +90 atau -90 darjah", "turn pictures +90 or -90 degrees" };
    }
    BilingualText synopsis() const override;
    BilingualText description() const override;

protected:
    const ToolProfile& profile() const override;
    QList<OptionSpec> toolOptions() const override;
    void takeToolOptions(const ParsedArguments& arguments) override;
    bool hasPreviewArea() const override { return false; }
    PictureToolWindow& openWindow(MainWindowFace& main) override;
    void closeWindow() override;
    void chooseSingle() override;
    void chooseBulk() override;
    void chooseTarget() override;
    void loadPicture() override;
    void setToolOptions(CommandLineDialogs&) override { }
    void runJob() override;

private:
    bool m_clockwise = true;
    std::unique_ptr<frm_Pusing> m_window;
};

/*
 * Declares the logo subcommand, a WatermarkCommand whose own options are a logo file and a
 * transparency level; the base classes drive the run and reach the window through window().
 */
#pragma once

#include "WatermarkCommand.h"

#include <memory>

class frm_WaterLogo;

// lumaro logo: the LOGO Watermark window's job.
class LogoWatermarkCommand : public WatermarkCommand {
public:
    LogoWatermarkCommand();
    ~LogoWatermarkCommand() override;

    QString name() const override { return QStringLiteral("logo"); }
    BilingualText summary() const override
    {
        return { "mengadun logo ke atas gambar", "blend a logo onto pictures" };
    }
    BilingualText synopsis() const override;
    BilingualText description() const override;

protected:
    const ToolProfile& profile() const override;
    QList<OptionSpec> toolOptions() const override;
    void takeToolOptions(const ParsedArguments& arguments) override;
    PictureToolWindow& openWindow(MainWindowFace& main) override;
    void closeWindow() override;
    WatermarkWindow& window() override;
    void setToolOptions(CommandLineDialogs& dialogs) override;

private:
    // Empty when --logo was not given, in which case the window's own missing-logo check reports
    // it.
    QString m_logo;
    std::unique_ptr<frm_WaterLogo> m_window;
};

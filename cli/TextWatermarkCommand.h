/*
 * Declares the text watermark subcommand, named "watermark" with its own bilingual summary, which
 * fills the WatermarkCommand hooks with its own profile, options and window; the window it opens
 * is owned through m_window.
 */
#pragma once

#include "FontRequest.h"
#include "WatermarkCommand.h"

#include <memory>

class frm_Watertext;

// lumaro watermark: the Text Watermark window's job.
class TextWatermarkCommand : public WatermarkCommand {
public:
    TextWatermarkCommand();
    // Declared here because the unique_ptr member holds a type that is only forward-declared, so
    // the destructor must be defined where frm_Watertext is complete.
    ~TextWatermarkCommand() override;

    QString name() const override { return QStringLiteral("watermark"); }
    BilingualText summary() const override
    {
        return { "mengadun teks tanda air ke atas gambar", "blend a text watermark onto pictures" };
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
    QString m_text;
    FontRequest m_font;
    // Empty until openWindow makes the window; window() presumably reaches it only after that.
    std::unique_ptr<frm_Watertext> m_window;
};

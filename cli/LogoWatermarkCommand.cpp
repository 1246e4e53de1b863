/*
 * Implements the logo subcommand. The logo path and the transparency level are read from the
 * command line. Once the window is open, setToolOptions sets the level and, if a logo was given,
 * queues the path as the file dialog's answer before triggering the menu command that asks for it.
 * WatermarkCommand and PictureToolCommand carry out the shared steps and reach the window through
 * window().
 */
#include "LogoWatermarkCommand.h"

#include "ArgumentValues.h"
#include "CommandLineDialogs.h"
#include "ParsedArguments.h"
#include "ToolProfiles.h"
#include "frm_WaterLogo.h"

namespace {

const OptionSpec kLogo { "--logo", { "FAIL", "FILE" },
    { "fail logo: JPEG, BMP atau PNG (bahagian lut sinar tidak\n"
      "mengubah gambar)",
        "the logo file: JPEG, BMP or PNG (its transparent parts leave\n"
        "the picture as it is)" } };
const OptionSpec kLevel { "--level", { "PERATUS", "PERCENT" },
    { "tahap ketelusan: 0, 10 ... 90 (lalai 0)", "transparency level: 0, 10 ... 90 (default 0)" } };

} // namespace

LogoWatermarkCommand::LogoWatermarkCommand() = default;
LogoWatermarkCommand::~LogoWatermarkCommand() = default;

BilingualText LogoWatermarkCommand::synopsis() const
{
    return { "(--single FAIL | --bulk DIREKTORI) --target DIREKTORI --logo FAIL [PILIHAN]",
        "(--single FILE | --bulk FOLDER) --target FOLDER --logo FILE [OPTIONS]" };
}

BilingualText LogoWatermarkCommand::description() const
{
    return { "Mengadun logo separa lut sinar ke atas satu gambar atau setiap gambar dalam\n"
             "direktori, seperti tetingkap LOGO Watermark, dan menulis setiap satu sebagai\n"
             "\"awlo-\" + namanya ke dalam direktori sasaran.",
        "Blends a logo, semi-transparent, onto one picture or every picture of a\n"
        "folder, as the LOGO Watermark window does, and writes each as \"awlo-\" + its\n"
        "name into the target folder." };
}

const ToolProfile& LogoWatermarkCommand::profile() const { return ToolProfiles::logoWatermark(); }

QList<OptionSpec> LogoWatermarkCommand::toolOptions() const { return { kLogo, kLevel }; }

void LogoWatermarkCommand::takeToolOptions(const ParsedArguments& arguments)
{
    // Without a logo the window's own check says it is missing.
    const QString logo = QLatin1String(kLogo.name);
    if (arguments.has(logo))
        m_logo = ArgumentValues::existingFile(arguments.value(logo));
    // The range string repeats the levels listed in --level's help, which start at 0, unlike the
    // text watermark's 10 ... 90.
    takeLevel(arguments, QStringLiteral("0, 10 ... 90"));
}

PictureToolWindow& LogoWatermarkCommand::openWindow(MainWindowFace& main)
{
    // A fresh window for each run, destroyed again by closeWindow; window() hands the same object
    // to the base class.
    m_window = std::make_unique<frm_WaterLogo>(main);
    return *m_window;
}

void LogoWatermarkCommand::closeWindow() { m_window.reset(); }
WatermarkWindow& LogoWatermarkCommand::window() { return *m_window; }

void LogoWatermarkCommand::setToolOptions(CommandLineDialogs& dialogs)
{
    // The level is set first and the logo after it, each through the window's own commands.
    chooseLevel();
    if (!m_logo.isEmpty()) {
        // The answer has to be queued before the click, because the menu command's file dialog
        // takes it from `dialogs`.
        dialogs.answerFile(m_logo);
        m_window->mnu_txtwtr_Click();
    }
}

/*
 * Implements the rotate subcommand. Exactly one of --cw and --ccw is required. Each shared step
 * maps onto one menu command of the Rotate window, and the turn itself is the command that runs
 * the job. There are no tool options to set after the window opens and no preview to click.
 */
#include "RotateCommand.h"

#include "CliTexts.h"
#include "ParsedArguments.h"
#include "ToolProfiles.h"
#include "UsageError.h"
#include "frm_Pusing.h"

namespace {

const OptionSpec kClockwise { "--cw", {},
    { "+90 darjah, ikut arah jam", "+90 degrees, clockwise" } };
const OptionSpec kCounterClockwise { "--ccw", {},
    { "-90 darjah, lawan arah jam", "-90 degrees, counter-clockwise" } };

} // namespace

RotateCommand::RotateCommand() = default;
RotateCommand::~RotateCommand() = default;

BilingualText RotateCommand::synopsis() const
{
    return { "(--single FAIL | --bulk DIREKTORI) --target DIREKTORI (--cw | --ccw) [PILIHAN]",
        "(--single FILE | --bulk FOLDER) --target FOLDER (--cw | --ccw) [OPTIONS]" };
}

BilingualText RotateCommand::description() const
{
    return { "Memusingkan satu gambar atau setiap gambar dalam direktori suku pusingan,\n"
             "seperti tetingkap Ubah Posisi Gambar, dan menulis setiap satu sebagai \"rot-\" +\n"
             "namanya ke dalam direktori sasaran. Tetingkap itu memuatkan gambar ke dalam\n"
             "kotaknya sendiri, jadi tiada --area dan --at di sini.",
        "Turns one picture or every picture of a folder a quarter turn, as the Rotate\n"
        "Picture window does, and writes each as \"rot-\" + its name into the target\n"
        "folder. That window fits pictures into boxes of its own, so there is no\n"
        "--area and no --at here." };
}

const ToolProfile& RotateCommand::profile() const { return ToolProfiles::rotate(); }

QList<OptionSpec> RotateCommand::toolOptions() const { return { kClockwise, kCounterClockwise }; }

void RotateCommand::takeToolOptions(const ParsedArguments& arguments)
{
    const QString cw = QLatin1String(kClockwise.name);
    const QString ccw = QLatin1String(kCounterClockwise.name);
    // Equal presence means both or neither: both given reports notBoth, and neither given reports
    // eitherOption.
    if (arguments.has(cw) == arguments.has(ccw))
        throw UsageError::of(
            arguments.has(cw) ? CliTexts::notBoth : CliTexts::eitherOption, { cw, ccw });
    // Reached only when exactly one was given, so true means --cw and false means --ccw.
    m_clockwise = arguments.has(cw);
}

PictureToolWindow& RotateCommand::openWindow(MainWindowFace& main)
{
    // A fresh window for each run, destroyed again by closeWindow.
    m_window = std::make_unique<frm_Pusing>(main);
    return *m_window;
}

void RotateCommand::closeWindow() { m_window.reset(); }
void RotateCommand::chooseSingle() { m_window->mnu_single_Click(); }
void RotateCommand::chooseBulk() { m_window->mnu_bulk_Click(); }
void RotateCommand::chooseTarget() { m_window->mnu_folder_Click(); }
void RotateCommand::loadPicture() { m_window->mnu_loadpic_Click(); }

// Runs the job with the direction chosen on the command line.
void RotateCommand::runJob()
{
    if (m_clockwise)
        m_window->mnu_90pos_Click();
    else
        m_window->mnu_90neg_Click();
}

/*
 * Implements the text watermark subcommand. --text is required, the font options are gathered into
 * one FontRequest and the level is checked. Once the window is open, setToolOptions sets the
 * level, then the font if one was asked for, and last queues the text for the dialog that the
 * watermark command opens. WatermarkCommand and PictureToolCommand do the rest through window().
 */
#include "TextWatermarkCommand.h"

#include "ArgumentValues.h"
#include "CliTexts.h"
#include "CommandLineDialogs.h"
#include "ParsedArguments.h"
#include "ToolProfiles.h"
#include "UsageError.h"
#include "frm_Watertext.h"

namespace {

const OptionSpec kText { "--text", { "TEKS", "TEXT" },
    { "teks tanda air (diperlukan; \"\" tidak menanda apa-apa)",
        "the watermark text (required; \"\" marks nothing)" } };
const OptionSpec kFont { "--font", { "NAMA", "NAME" },
    { "fon (lalai Times New Roman)", "font (default Times New Roman)" } };
const OptionSpec kSize { "--size", { "PT", "PT" },
    { "saiz dalam poin (lalai 14)", "size in points (default 14)" } };
const OptionSpec kBold { "--bold", {}, { "huruf tebal", "bold" } };
const OptionSpec kItalic { "--italic", {}, { "huruf condong", "italic" } };
const OptionSpec kLevel { "--level", { "PERATUS", "PERCENT" },
    { "tahap ketelusan: 10, 20 ... 90 (lalai 70)",
        "transparency level: 10, 20 ... 90 (default 70)" } };

} // namespace

TextWatermarkCommand::TextWatermarkCommand() = default;
TextWatermarkCommand::~TextWatermarkCommand() = default;

BilingualText TextWatermarkCommand::synopsis() const
{
    return { "(--single FAIL | --bulk DIREKTORI) --target DIREKTORI --text TEKS [PILIHAN]",
        "(--single FILE | --bulk FOLDER) --target FOLDER --text TEXT [OPTIONS]" };
}

BilingualText TextWatermarkCommand::description() const
{
    return { "Mengadun TEKS putih separa lut sinar ke atas satu gambar atau setiap gambar\n"
             "dalam direktori, seperti tetingkap Teks Watermark, dan menulis setiap satu\n"
             "sebagai \"awtx-\" + namanya ke dalam direktori sasaran.",
        "Blends TEXT in white, semi-transparent, onto one picture or every picture of\n"
        "a folder, as the Text Watermark window does, and writes each as \"awtx-\" +\n"
        "its name into the target folder." };
}

const ToolProfile& TextWatermarkCommand::profile() const { return ToolProfiles::textWatermark(); }

QList<OptionSpec> TextWatermarkCommand::toolOptions() const
{
    return { kText, kFont, kSize, kBold, kItalic, kLevel };
}

void TextWatermarkCommand::takeToolOptions(const ParsedArguments& arguments)
{
    const QString text = QLatin1String(kText.name);
    // Only a missing --text is refused; an empty one is allowed and marks nothing.
    if (!arguments.has(text))
        throw UsageError::of(CliTexts::requiredOption, { text });
    m_text = arguments.value(text);
    m_font = ArgumentValues::font(arguments);
    // Unlike the logo command, level 0 is not among the allowed values here.
    takeLevel(arguments, QStringLiteral("10, 20 ... 90"));
}

PictureToolWindow& TextWatermarkCommand::openWindow(MainWindowFace& main)
{
    m_window = std::make_unique<frm_Watertext>(main);
    return *m_window;
}

void TextWatermarkCommand::closeWindow() { m_window.reset(); }
WatermarkWindow& TextWatermarkCommand::window() { return *m_window; }

void TextWatermarkCommand::setToolOptions(CommandLineDialogs& dialogs)
{
    chooseLevel();
    // With an empty request no font dialog is opened, so the window keeps its own font.
    if (!m_font.isEmpty()) {
        dialogs.answerFont(m_font);
        m_window->mnu_font_Click();
    }
    // The text is queued last and always, because this click is the one whose dialog takes it.
    dialogs.answerText(m_text);
    m_window->mnu_txtwtr_Click();
}

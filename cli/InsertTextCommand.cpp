/*
 * Drives the Insert Text window from the command line. takeToolOptions() stores the text, the font
 * request and the colour name, and openWindow() creates the frm_Addtext window. The choose, load
 * and run methods call that window's own menu handlers. setToolOptions() queues each dialog answer
 * in CommandLineDialogs just before the handler that asks for it, because each answer is consumed
 * by the next dialog of its kind.
 */
#include "InsertTextCommand.h"

#include "ArgumentValues.h"
#include "CliTexts.h"
#include "CommandLineDialogs.h"
#include "ParsedArguments.h"
#include "PictureSurface.h"
#include "ToolProfiles.h"
#include "UsageError.h"
#include "frm_Addtext.h"

#include <QAction>

namespace {

const OptionSpec kText { "--text", { "TEKS", "TEXT" },
    { "teks yang dicetak (diperlukan; \"\" tidak mencetak apa-apa)",
        "the text to print (required; \"\" prints nothing)" } };
const OptionSpec kFont { "--font", { "NAMA", "NAME" },
    { "fon (lalai Times New Roman)", "font (default Times New Roman)" } };
const OptionSpec kSize { "--size", { "PT", "PT" },
    { "saiz dalam poin (lalai 12)", "size in points (default 12)" } };
const OptionSpec kBold { "--bold", {}, { "huruf tebal", "bold" } };
const OptionSpec kItalic { "--italic", {}, { "huruf condong", "italic" } };
const OptionSpec kColour { "--color", { "NAMA", "NAME" },
    { "black, blue, red, yellow, green, magenta, cyan atau white\n"
      "(atau nama Melayunya; lalai black)",
        "black, blue, red, yellow, green, magenta, cyan or white\n(default black)" } };

} // namespace

InsertTextCommand::InsertTextCommand() = default;
InsertTextCommand::~InsertTextCommand() = default;

BilingualText InsertTextCommand::synopsis() const
{
    return { "(--single FAIL | --bulk DIREKTORI) --target DIREKTORI --text TEKS [PILIHAN]",
        "(--single FILE | --bulk FOLDER) --target FOLDER --text TEXT [OPTIONS]" };
}

BilingualText InsertTextCommand::description() const
{
    return { "Mencetak TEKS pada satu gambar atau setiap gambar dalam direktori, seperti\n"
             "tetingkap Masukkan Teks, dan menulis setiap satu sebagai \"adt-\" + namanya\n"
             "ke dalam direktori sasaran.",
        "Prints TEXT on one picture or on every picture of a folder, as the Insert\n"
        "Text window does, and writes each as \"adt-\" + its name into the target\n"
        "folder." };
}

const ToolProfile& InsertTextCommand::profile() const { return ToolProfiles::insertText(); }

QList<OptionSpec> InsertTextCommand::toolOptions() const
{
    return { kText, kFont, kSize, kBold, kItalic, kColour };
}

void InsertTextCommand::takeToolOptions(const ParsedArguments& arguments)
{
    const QString text = QLatin1String(kText.name);
    if (!arguments.has(text))
        throw UsageError::of(CliTexts::requiredOption, { text });
    m_text = arguments.value(text);
    m_font = ArgumentValues::font(arguments);
    m_colour = arguments.value(QLatin1String(kColour.name));
    // A --color given empty is refused here, because an empty m_colour later means the colour menu
    // is left alone.
    if (arguments.has(QLatin1String(kColour.name)) && m_colour.isEmpty())
        throw UsageError::of(CliTexts::missingValue, { QLatin1String(kColour.name) });
}

PictureToolWindow& InsertTextCommand::openWindow(MainWindowFace& main)
{
    // The window lives until closeWindow(); every forwarding method below dereferences it, so
    // openWindow() must come first.
    m_window = std::make_unique<frm_Addtext>(main);
    return *m_window;
}

void InsertTextCommand::closeWindow() { m_window.reset(); }
void InsertTextCommand::chooseSingle() { m_window->mnu_single_Click(); }
void InsertTextCommand::chooseBulk() { m_window->mnu_bulk_Click(); }
void InsertTextCommand::chooseTarget() { m_window->mnu_folder_Click(); }
void InsertTextCommand::loadPicture() { m_window->mnu_load_Click(); }
void InsertTextCommand::runJob() { m_window->mnu_sav_Click(); }

void InsertTextCommand::setToolOptions(CommandLineDialogs& dialogs)
{
    if (!m_colour.isEmpty()) {
        // The colour menu's own commands: "mnu_cyan", or the caption in the
        // window's language ("Cyan", "Hijau").
        int chosen = -1;
        QStringList names;
        for (int i = 0; i < m_window->mnu_colours.size(); ++i) {
            const QAction* colour = m_window->mnu_colours[i];
            // Cutting the "mnu_" prefix matches "mnu_cyan" as "cyan". The caption is matched too,
            // both ignoring case, and the last match wins.
            const QString name = colour->objectName().mid(4); // after "mnu_"
            names << name;
            if (m_colour.compare(name, Qt::CaseInsensitive) == 0
                || m_colour.compare(colour->text(), Qt::CaseInsensitive) == 0)
                chosen = i;
        }
        if (chosen < 0)
            ArgumentValues::refuse(QLatin1String(kColour.name), m_colour, CliTexts::takesOneOf,
                { names.join(QStringLiteral(", ")) });
        m_window->mnu_colour_Click(chosen);
    }
    // An empty request skips the font dialog; otherwise the answer is queued before the menu opens
    // the dialog that chooseFont() fills.
    if (!m_font.isEmpty()) {
        dialogs.answerFont(m_font);
        m_window->mnu_fontstyle_Click();
    }
    // The text is queued even when empty, before the add-text menu whose prompt consumes it.
    dialogs.answerText(m_text);
    m_window->mnu_addtext_Click();
}

void InsertTextCommand::clickPreview(QPoint at)
{
    PictureSurface& preview = *m_window->Picture1;
    // The pixel point is converted to the preview's own units, and the move comes before the
    // click, as a pointer's events would.
    m_window->Picture1_MouseMove(preview.fromPixelsX(at.x()), preview.fromPixelsY(at.y()));
    m_window->Picture1_Click();
}

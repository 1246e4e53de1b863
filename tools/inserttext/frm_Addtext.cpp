/*
 * Builds the Insert Text window: menus, three info labels and a hidden preview surface over the
 * client area. The user picks a font, colour and text, then loads a picture, which the shared job
 * shows fitted in the preview. Moving the mouse over the preview stores the pointer and shows it
 * in the title. A click saves that point and prints the text there with the dialog's font. Save
 * runs the job, which calls composePicture for each picture to restamp the text at the saved
 * point, then outputWritten to show each written file.
 */
#include "frm_Addtext.h"

#include "ColorRef.h"
#include "Controls.h"
#include "Dialogs.h"
#include "DoEvents.h"
#include "FitPictureToPreview.h"
#include "NumberText.h"
#include "PictureSurface.h"
#include "RunState.h"
#include "Services.h"
#include "StdPicture.h"
#include "ToolProfiles.h"
#include "WindowBackground.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// One font colour menu entry: its object name, its Malay and English menu texts, and its colour
// value.
struct Colour {
    const char* name;
    const char* bm;
    const char* eng;
    uint32_t value; // 0x00BBGGRR
};

// As an example of the byte order, Red is 0x0000FF because RR is the low byte. The array index is
// what mnu_colour_Click receives, and it also indexes mnu_colours in parallel, so the two must
// keep the same order.
constexpr Colour kColours[] = {
    {"mnu_black", "Hitam", "Black", 0x000000},   {"mnu_blue", "Biru", "Blue", 0xFF0000},
    {"mnu_red", "Merah", "Red", 0x0000FF},       {"mnu_yellow", "Kuning", "Yellow", 0x00FFFF},
    {"mnu_green", "Hijau", "Green", 0x00FF00},   {"mnu_magenta", "Magenta", "Magenta", 0xFF00FF},
    {"mnu_cyan", "Cyan", "Cyan", 0xFFFF00},      {"mnu_white", "Putih", "White", 0xFFFFFF},
};

// Creates a 12-point Times label. Every label shares left 4680, width 11655 and height 375 twips;
// only the top differs.
QLabel* makeLabel(QWidget* parent, const char* name, double topTwips)
{
    QLabel* label = Controls::timesLabel(parent, name, 12);
    Controls::placeTwips(label, 4680, topTwips, 11655, 375);
    return label;
}

using Controls::named;

} // namespace

frm_Addtext::frm_Addtext(MainWindowFace& main)
    : PictureToolWindow(main, ToolProfiles::insertText())
{
    setObjectName(QStringLiteral("frm_Addtext"));
    QMenuBar* bar = menuBar();
    mnu_files = bar->addMenu(QStringLiteral("&File Selection"));
    mnu_files->setObjectName(QStringLiteral("mnu_files"));
    mnu_single = named(mnu_files->addAction(QStringLiteral("&Single")), "mnu_single");
    mnu_bulk = named(mnu_files->addAction(QStringLiteral("&Bulk")), "mnu_bulk");
    mnu_folder = named(bar->addAction(QStringLiteral("&Target Directory")), "mnu_folder");
    mnu_font = bar->addMenu(QStringLiteral("Font"));
    mnu_font->setObjectName(QStringLiteral("mnu_font"));
    mnu_fontstyle = named(mnu_font->addAction(QStringLiteral("St&yle")), "mnu_fontstyle");
    mnu_fontcolor = mnu_font->addMenu(QStringLiteral("Color"));
    mnu_fontcolor->setObjectName(QStringLiteral("mnu_fontcolor"));
    // The index is captured by value, so each action reports its own entry.
    for (int i = 0; i < int(std::size(kColours)); ++i) {
        QAction* colour = named(mnu_fontcolor->addAction(QLatin1String(kColours[i].eng)),
                                      kColours[i].name);
        connect(colour, &QAction::triggered, this, [this, i] { mnu_colour_Click(i); });
        mnu_colours << colour;
    }
    mnu_load = named(bar->addAction(QStringLiteral("&Load Picture")), "mnu_load");
    mnu_addtext = named(bar->addAction(QStringLiteral("T&ext to be Added")), "mnu_addtext");
    mnu_sav = named(bar->addAction(QStringLiteral("&Save")), "mnu_sav");
    mnu_exit = named(bar->addAction(QStringLiteral("&Exit")), "mnu_exit");

    connect(mnu_single, &QAction::triggered, this, &frm_Addtext::mnu_single_Click);
    connect(mnu_bulk, &QAction::triggered, this, &frm_Addtext::mnu_bulk_Click);
    connect(mnu_folder, &QAction::triggered, this, &frm_Addtext::mnu_folder_Click);
    connect(mnu_fontstyle, &QAction::triggered, this, &frm_Addtext::mnu_fontstyle_Click);
    connect(mnu_load, &QAction::triggered, this, &frm_Addtext::mnu_load_Click);
    connect(mnu_addtext, &QAction::triggered, this, &frm_Addtext::mnu_addtext_Click);
    connect(mnu_sav, &QAction::triggered, this, &frm_Addtext::mnu_sav_Click);
    connect(mnu_exit, &QAction::triggered, this, &frm_Addtext::mnu_exit_Click);
    // Font, colour, Text to be Added and Exit stay out of this list, so they remain usable while
    // Load Picture is running.
    for (QAction* command : {mnu_single, mnu_bulk, mnu_folder, mnu_load, mnu_sav})
        addJobCommand(command);

    // The labels sit 480 twips apart from top to top.
    lblfont = makeLabel(&client(), "lblfont", 1440);
    lblfile = makeLabel(&client(), "lblfile", 1920);
    lbltarget = makeLabel(&client(), "lbltarget", 2400);

    // Created after the labels, so the shown preview covers them.
    Picture1 = new PictureSurface(QStringLiteral("Picture1"), &client());
    Picture1->setAutoRedraw(false);
    // The preview starts with the palette's window-text colour until a click applies the dialog
    // colour.
    Picture1->setForeColor(fromQColor(palette().color(QPalette::WindowText)));
    Picture1->hide();
    connect(Picture1, &PictureSurface::mouseMoved, this, &frm_Addtext::Picture1_MouseMove);
    connect(Picture1, &PictureSurface::clicked, this, &frm_Addtext::Picture1_Click);
    // Moving over the bare client area puts the caption back after the preview had replaced it
    // with coordinates.
    connect(&client(), &PictureSurface::mouseMoved, this, &frm_Addtext::Form_MouseMove);

    setWindowTitle(QStringLiteral(" Insert Text On Picture"));
    resize(1024, 700);
    setWindowState(Qt::WindowMaximized);
}

QString frm_Addtext::caption() const
{
    return pick(" Masukkan Teks Di Gambar", " Insert Text On Picture");
}

// Relabels the menus in the current language on each activation. It also hides the preview and
// clears the file labels. The font is reset to Times New Roman 12 in colour 0, which matches
// Black, kColours[0], so earlier font choices are dropped.
void frm_Addtext::Form_Activate()
{
    setWindowTitle(caption());
    mnu_files->setTitle(pick("Pilihan Fail", "File Selection"));
    mnu_single->setText(pick("Satu Fail", "Single"));
    mnu_bulk->setText(pick("Pukal", "Bulk"));
    mnu_folder->setText(pick("Direktori Sasaran", "Target Directory"));
    mnu_fontstyle->setText(pick("Stail", "Style"));
    mnu_fontcolor->setTitle(pick("Warna", "Color"));
    for (int i = 0; i < mnu_colours.size(); ++i)
        mnu_colours[i]->setText(pick(kColours[i].bm, kColours[i].eng));
    mnu_load->setText(pick("Muat Gambar", "Load Picture"));
    mnu_addtext->setText(pick("Masukkan Teks", "Text to be Added"));
    mnu_sav->setText(pick("Simpan Fail", "Save"));
    mnu_exit->setText(pick("Keluar", "Exit"));

    Picture1->hide();
    CommonDialog1.FontName = QStringLiteral("Times New Roman");
    CommonDialog1.Color = 0;
    CommonDialog1.FontSize = 12;
    colourName = pick(kColours[0].bm, kColours[0].eng);
    showFontLabel();
    lblfile->clear();
    lbltarget->clear();
}

void frm_Addtext::showFontLabel()
{
    lblfont->setText(QStringLiteral("Font : ") + CommonDialog1.FontName + pick(" / Saiz : ", " / Size : ")
                     + NumberText::shortest(CommonDialog1.FontSize) + pick(" / Warna : ", " / Color : ")
                     + colourName);
}

void frm_Addtext::mnu_addtext_Click()
{
    // Starts from an empty default, and the answer replaces `text`.
    text = Services::dialogs().textPrompt(this, QStringLiteral("Lumaro"),
                                          pick("Teks yang ingin dimasukkan : ", "Text to be Added : "),
                                          QString());
}

void frm_Addtext::mnu_fontstyle_Click()
{
    CommonDialog1.ShowFont(this);
    showFontLabel();
}

void frm_Addtext::mnu_colour_Click(int index)
{
    // colourName changes together with the value, so the font label names the colour in use.
    CommonDialog1.Color = kColours[index].value;
    colourName = pick(kColours[index].bm, kColours[index].eng);
    showFontLabel();
}

void frm_Addtext::Picture1_MouseMove(double x, double y)
{
    // The click signal carries no position, so Picture1_Click uses the last position stored here.
    pointerX = x;
    pointerY = y;
    setWindowTitle(pick(" Posisi Tetikus (X, Y): ", " Mouse Position (X, Y): ")
                   + NumberText::signedField(x) + QStringLiteral(", ") + NumberText::signedField(y));
}

void frm_Addtext::Form_MouseMove() { setWindowTitle(caption()); }

void frm_Addtext::Picture1_Click()
{
    if (!previewClicksEnabled())
        return; // a run is about to save what the preview holds
    // The point is kept so that composePicture prints at the same spot on each picture of a run.
    clickX = pointerX;
    clickY = pointerY;
    // Persistent drawing keeps the printed text on the preview's picture.
    Picture1->setAutoRedraw(true);
    Picture1->setFontName(CommonDialog1.FontName);
    Picture1->setFontSize(CommonDialog1.FontSize);
    Picture1->setFontBold(CommonDialog1.FontBold);
    Picture1->setForeColor(CommonDialog1.Color);
    Picture1->setFontItalic(CommonDialog1.FontItalic);
    // With a transparent font, the picture shows between the glyphs.
    Picture1->setFontTransparent(true);
    Picture1->currentX = clickX;
    Picture1->currentY = clickY;
    Picture1->print(text);
}

// The job then calls back into this window's host methods: load step, compose, and outputWritten.
void frm_Addtext::mnu_sav_Click() { job().RunPictureJob(); }

void frm_Addtext::fillPreviewToClientArea()
{
    // Twips mode is set before the preview is sized to fill the client area from its top-left
    // corner.
    Picture1->setScaleMode(PictureSurface::ScaleMode::Twips);
    Picture1->setGeometry(0, 0, client().width(), client().height());
    Picture1->show();
}

void frm_Addtext::prepareLoadStep()
{
    // Persistent, so the fitted picture becomes the preview's own.
    Picture1->setAutoRedraw(true);
    fillPreviewToClientArea();
}

void frm_Addtext::showFirstPicture(const QString& path)
{
    // The picture is loaded with the preview's current size passed in, then fitted into the
    // preview.
    FitPictureToPreview(*Picture1, LoadPicture(path, Picture1->size()));
}

void frm_Addtext::showSourceText(const QString& text) { lblfile->setText(text); }
void frm_Addtext::showTargetText(const QString& text) { lbltarget->setText(text); }
void frm_Addtext::clearPreview() { Picture1->clearPicture(); }
void frm_Addtext::hidePreview() { Picture1->hide(); }

// The job's decode box is the client area's size.
QSize frm_Addtext::decodeBox() { return client().size(); }

// Font, colour and transparency are the ones the last click set on Picture1; here only the
// position is set again. DoEvents lets the preview repaint before its image is returned. The
// returned bitmap belongs to Picture1, so the next call overwrites it.
const DeviceBitmap& frm_Addtext::composePicture(const QString&, const StdPicture& picture, RunState&)
{
    Picture1->setAutoRedraw(true);
    fillPreviewToClientArea();
    FitPictureToPreview(*Picture1, picture);
    Picture1->currentX = clickX;
    Picture1->currentY = clickY;
    Picture1->print(text);
    DoEvents();
    return Picture1->image();
}

void frm_Addtext::outputWritten(const QString& finalPath)
{
    // The preview shows the file as it was written.
    Picture1->setPicture(LoadPicture(finalPath).image);
    // The labels are cleared after each file is written.
    lblfont->clear();
    lblfile->clear();
    lbltarget->clear();
}

// Repaints the bg.jpg background on the client area, passing whether the window is minimized.
void frm_Addtext::Form_Resize() { paintWindowBackground(client(), QStringLiteral("bg.jpg"), isMinimized()); }

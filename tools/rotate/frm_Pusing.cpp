/*
 * Builds the rotate window's menus, labels and five picture surfaces, and supplies the steps the
 * shared picture-tool job calls back. For each picture, composePicture fits it into a hidden work
 * box and into a preview box, turns both with RotatePicture, shows the turned preview centred, and
 * returns the turned work copy's image. The preview fit runs last, so its shrunk flags decide in
 * postProcess whether the work copy is rewritten at twice its size. The two rotate commands only
 * set the direction before starting the job.
 */
#include "frm_Pusing.h"

#include "Controls.h"
#include "DoEvents.h"
#include "FitPictureToPreview.h"
#include "PictureSurface.h"
#include "RotatePicture.h"
#include "Screen.h"
#include "StdPicture.h"
#include "TemporaryOutput.h"
#include "ToolProfiles.h"
#include "WindowBackground.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// In twips, the unit setUnitsAndBoxes gives the surfaces. The work box is twice the preview box on
// each side.
constexpr double kWorkBox = 16000; // twips, each side
constexpr double kPreviewBox = 8000;

QLabel* makeLabel(QWidget* parent, const char* name, double topTwips)
{
    QLabel* label = Controls::timesLabel(parent, name, 12);
    Controls::placeTwips(label, 2160, topTwips, 10455, 375);
    label->hide(); // shown by the single-file and target choices
    return label;
}

PictureSurface* makeSurface(QWidget* parent, const char* name)
{
    auto* surface = new PictureSurface(QLatin1String(name), parent);
    surface->hide();
    return surface;
}

using Controls::named;

} // namespace

frm_Pusing::frm_Pusing(MainWindowFace& main)
    : PictureToolWindow(main, ToolProfiles::rotate())
{
    setObjectName(QStringLiteral("frm_Pusing"));
    QMenuBar* bar = menuBar();
    mnu_file = bar->addMenu(QStringLiteral("&File Selection"));
    mnu_file->setObjectName(QStringLiteral("mnu_file"));
    mnu_single = named(mnu_file->addAction(QStringLiteral("&Single")), "mnu_single");
    mnu_bulk = named(mnu_file->addAction(QStringLiteral("&Bulk")), "mnu_bulk");
    mnu_folder = named(bar->addAction(QStringLiteral("&Target Folder")), "mnu_folder");
    mnu_loadpic = named(bar->addAction(QStringLiteral("&Load Picture")), "mnu_loadpic");
    mnu_sav = bar->addMenu(QStringLiteral("&Rotate && Save"));
    mnu_sav->setObjectName(QStringLiteral("mnu_sav"));
    mnu_90pos = named(mnu_sav->addAction(QStringLiteral("+ 90 Degree")), "mnu_90pos");
    mnu_90neg = named(mnu_sav->addAction(QStringLiteral("- 90 Degree")), "mnu_90neg");
    mnu_exit = named(bar->addAction(QStringLiteral("&Exit")), "mnu_exit");

    connect(mnu_single, &QAction::triggered, this, &frm_Pusing::mnu_single_Click);
    connect(mnu_bulk, &QAction::triggered, this, &frm_Pusing::mnu_bulk_Click);
    connect(mnu_folder, &QAction::triggered, this, &frm_Pusing::mnu_folder_Click);
    connect(mnu_loadpic, &QAction::triggered, this, &frm_Pusing::mnu_loadpic_Click);
    connect(mnu_90pos, &QAction::triggered, this, &frm_Pusing::mnu_90pos_Click);
    connect(mnu_90neg, &QAction::triggered, this, &frm_Pusing::mnu_90neg_Click);
    connect(mnu_exit, &QAction::triggered, this, &frm_Pusing::mnu_exit_Click);
    for (QAction* command : {mnu_single, mnu_bulk, mnu_folder, mnu_loadpic, mnu_90pos, mnu_90neg})
        addJobCommand(command);

    lblfile = makeLabel(&client(), "lblfile", 2400);
    lbltarget = makeLabel(&client(), "lbltarget", 2880);

    // The work surfaces never show; created after the labels, the previews
    // cover them.
    Picture3 = makeSurface(&client(), "Picture3");
    Picture4 = makeSurface(&client(), "Picture4");
    Picture5 = makeSurface(&client(), "Picture5");
    Picture5->setAutoRedraw(true); // the doubled drawing becomes its picture
    Picture1 = makeSurface(&client(), "Picture1");
    Picture2 = makeSurface(&client(), "Picture2");
    // Moving over the bare client area, outside the shown surfaces, puts the plain caption back.
    connect(&client(), &PictureSurface::mouseMoved, this, &frm_Pusing::Form_MouseMove);

    setWindowTitle(QStringLiteral(" Rotate Picture"));
    resize(1024, 700);
    setWindowState(Qt::WindowMaximized);
}

QString frm_Pusing::caption() const
{
    return pick(" Ubah Posisi Gambar (+90 Deg / -90 Deg)", " Rotate Picture (+90 Deg / -90 Deg)");
}

void frm_Pusing::Form_Activate()
{
    // Runs on each activation and resets every menu text through pick. The exceptions are the two
    // rotate commands, whose captions stay as built.
    setWindowTitle(caption());
    mnu_file->setTitle(pick("Pilihan Fail", "File Selection"));
    mnu_single->setText(pick("Satu Fail", "Single"));
    mnu_bulk->setText(pick("Pukal", "Bulk"));
    mnu_folder->setText(pick("Direktori Sasaran", "Target Directory"));
    mnu_loadpic->setText(pick("Muat Gambar", "Load Picture"));
    mnu_sav->setTitle(pick("Ubah Poisi && Simpan", "Rotate && Save"));
    mnu_exit->setText(pick("Keluar", "Exit"));
    Picture1->hide();
}

void frm_Pusing::Form_MouseMove() { setWindowTitle(caption()); }

void frm_Pusing::Form_Resize()
{
    paintWindowBackground(client(), QStringLiteral("rotate.jpg"), isMinimized());
}

void frm_Pusing::mnu_90pos_Click()
{
    clockwise = true;
    counterClockwise = false;
    job().RunPictureJob();
}

void frm_Pusing::mnu_90neg_Click()
{
    clockwise = false;
    counterClockwise = true;
    job().RunPictureJob();
}

int16_t frm_Pusing::angle() const
{
    // Clockwise wins if both flags were set. With neither set, as before any rotate command, the
    // angle is 0 and the picture is copied unturned.
    if (clockwise)
        return 90;
    return counterClockwise ? 270 : 0;
}

void frm_Pusing::RotatePicture(PictureSurface& fr_pic, PictureSurface& to_pic, int16_t angle)
{
    ::RotatePicture(fr_pic, to_pic, angle);
}

void frm_Pusing::FitPictureToPreview(PictureSurface& surface, const StdPicture& picture)
{
    // Cleared first, so a fit that throws leaves both flags false rather than keeping the previous
    // picture's flags.
    widthShrunk = false;
    heightShrunk = false;
    surface.setBorderStyle(0);
    // Persistent drawing stays on during the fit, so the fitted picture lands in the persistent
    // image that RotatePicture reads.
    surface.setAutoRedraw(true);
    // Compared with the surface's own box; the surface stays where it is.
    const FitResult fit = ::FitPictureToPreview(surface, picture, false);
    widthShrunk = fit.narrowed;
    heightShrunk = fit.shortened;
    surface.setAutoRedraw(false);
}

void frm_Pusing::centre(PictureSurface& surface)
{
    // Half the client's size minus half the surface's, both in twips. An 8000-twip preview in a
    // 19200-twip-wide client goes to x = 9600 - 4000 = 5600.
    surface.moveTwips(client().scaleWidth() / 2 - surface.widthTwips() / 2,
                      client().scaleHeight() / 2 - surface.heightTwips() / 2);
}

void frm_Pusing::setUnitsAndBoxes()
{
    // The units are switched to twips before the resizes, so the box sizes are taken as twips.
    client().setScaleMode(PictureSurface::ScaleMode::Twips);
    Picture1->setScaleMode(PictureSurface::ScaleMode::Twips);
    Picture3->setScaleMode(PictureSurface::ScaleMode::Twips);
    Picture3->resizeTwips(kWorkBox, kWorkBox);
    Picture1->resizeTwips(kPreviewBox, kPreviewBox);
}

void frm_Pusing::prepareLoadStep()
{
    // Before a load, both labels and the turned preview are hidden; showFirstPicture shows
    // Picture1 again.
    lblfile->hide();
    lbltarget->hide();
    Picture2->hide();
    setUnitsAndBoxes();
}

void frm_Pusing::showFirstPicture(const QString& path)
{
    // The work box is fitted first and the preview second, so the shrunk flags left behind are the
    // preview's.
    const StdPicture picture = LoadPicture(path, decodeBox());
    FitPictureToPreview(*Picture3, picture);
    FitPictureToPreview(*Picture1, picture);
    centre(*Picture1);
    Picture1->show();
}

// One decode serves both boxes: it covers the larger one, the work box.
QSize frm_Pusing::decodeBox()
{
    return QSize(Screen::twipsToPixels(kWorkBox, 0), Screen::twipsToPixels(kWorkBox, 1));
}

const DeviceBitmap& frm_Pusing::composePicture(const QString&, const StdPicture& picture, RunState&)
{
    // Units and boxes are reset for every picture of a run, and Picture2 goes back to the preview
    // box before it is turned into.
    setUnitsAndBoxes();
    Picture1->show();
    Picture2->hide();
    Picture2->resizeTwips(kPreviewBox, kPreviewBox);

    // Work pass.
    FitPictureToPreview(*Picture3, picture);
    // Picture4, the turned work copy, is what the run saves; its image is returned at the end.
    RotatePicture(*Picture3, *Picture4, angle());
    // Preview pass; its shrunk flags decide the doubling. The turned preview
    // takes the source preview's place.
    FitPictureToPreview(*Picture1, picture);
    centre(*Picture1);
    // The source preview is hidden only after centring. Picture2 then appears centred in its
    // place, with its sides swapped.
    Picture1->hide();
    RotatePicture(*Picture1, *Picture2, angle());
    centre(*Picture2);
    Picture2->show();

    // Sized here, while Picture4's twips size is final, so that postProcess can draw the doubled
    // copy into it.
    Picture5->resizeTwips(Picture4->widthTwips() * 2, Picture4->heightTwips() * 2);
    DoEvents();
    return Picture4->image();
}

void frm_Pusing::postProcess(TemporaryOutput& temporary)
{
    // Only the preview fit's flags count. A picture that fits the preview box keeps the composed
    // output; one that had to be made narrower or lower is rewritten doubled.
    if (!widthShrunk && !heightShrunk)
        return;
    // Larger than the preview box: the output is the turned work copy at
    // twice its size.
    Picture5->paintPicture(Picture4->picture(), 0, 0, Picture4->scaleWidth() * 2,
                           Picture4->scaleHeight() * 2);
    // Picture5 has drawn persistently since construction. Its doubled drawing becomes its picture
    // and is written over the composed output.
    Picture5->setPicture(Picture5->image());
    temporary.write(Picture5->image());
    // Cleared after writing, so the next doubled picture does not start from this one.
    Picture5->clearPicture();
}

void frm_Pusing::outputWritten(const QString&)
{
    lblfile->clear();
    lbltarget->clear();
}

void frm_Pusing::showSourceText(const QString& text) { lblfile->setText(text); }
void frm_Pusing::showTargetText(const QString& text) { lbltarget->setText(text); }
void frm_Pusing::clearPreview() { Picture1->clearPicture(); }
void frm_Pusing::hidePreview() { Picture1->hide(); }

void frm_Pusing::afterSourceChoice(bool single)
{
    // Only a single-file choice shows the file label; a bulk choice leaves the label as it was.
    if (single)
        lblfile->show();
}

void frm_Pusing::afterTargetChoice() { lbltarget->show(); }

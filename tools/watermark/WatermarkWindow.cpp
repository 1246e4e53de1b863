#include "WatermarkWindow.h"

#include "BlendLevel.h"
#include "Controls.h"
#include "DoEvents.h"
#include "FitPictureToPreview.h"
#include "NumberText.h"
#include "Screen.h"
#include "StdPicture.h"
#include "TemporaryOutput.h"
#include "WindowBackground.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using Controls::named;
using Mode = PictureSurface::ScaleMode;

WatermarkWindow::WatermarkWindow(
    MainWindowFace& main, const ToolProfile& profile, const WatermarkWindowProfile& look)
    : PictureToolWindow(main, profile)
    , m_look(look)
{
    QMenuBar* bar = menuBar();
    mnu_file = bar->addMenu(QStringLiteral("&File Selection"));
    mnu_file->setObjectName(QStringLiteral("mnu_file"));
    mnu_single = named(mnu_file->addAction(QStringLiteral("&Single")), "mnu_single");
    mnu_bulk = named(mnu_file->addAction(QStringLiteral("&Bulk")), "mnu_bulk");
    mnu_folder = named(bar->addAction(QStringLiteral("&Target Directory")), "mnu_folder");
    mnu_loadpic = named(bar->addAction(QStringLiteral("&Load Picture")), "mnu_loadpic");
    mnu_tranparent = bar->addMenu(QStringLiteral("Trans&parency Level"));
    mnu_tranparent->setObjectName(QStringLiteral("mnu_tranparent"));
    for (int i = 0; i < look.levels.size(); ++i) {
        const QString& level = look.levels[i];
        const QByteArray name = "mnu_" + level.left(level.indexOf(QLatin1Char('%'))).toLatin1();
        QAction* item = named(mnu_tranparent->addAction(level), name.constData());
        connect(item, &QAction::triggered, this, [this, i] { mnu_level_Click(i); });
        mnu_levels << item;
    }
    mnu_txtwtr = named(bar->addAction(QString::fromUtf8(look.markCommandDesign)), "mnu_txtwtr");
    mnu_sav = named(bar->addAction(QStringLiteral("&Save")), "mnu_sav");
    mnu_exit = named(bar->addAction(QStringLiteral("&Exit")), "mnu_exit");

    connect(mnu_single, &QAction::triggered, this, &WatermarkWindow::mnu_single_Click);
    connect(mnu_bulk, &QAction::triggered, this, &WatermarkWindow::mnu_bulk_Click);
    connect(mnu_folder, &QAction::triggered, this, &WatermarkWindow::mnu_folder_Click);
    connect(mnu_loadpic, &QAction::triggered, this, &WatermarkWindow::mnu_loadpic_Click);
    connect(mnu_txtwtr, &QAction::triggered, this, &WatermarkWindow::mnu_txtwtr_Click);
    connect(mnu_sav, &QAction::triggered, this, &WatermarkWindow::mnu_sav_Click);
    connect(mnu_exit, &QAction::triggered, this, &WatermarkWindow::mnu_exit_Click);
    for (QAction* command : { mnu_single, mnu_bulk, mnu_folder, mnu_loadpic, mnu_sav })
        addJobCommand(command);

    Picture1 = new PictureSurface(QStringLiteral("Picture1"), &client());
    Picture1->setAutoRedraw(false);
    Picture1->hide();
    connect(Picture1, &PictureSurface::mouseMoved, this, &WatermarkWindow::Picture1_MouseMove);
    connect(Picture1, &PictureSurface::clicked, this, &WatermarkWindow::Picture1_Click);
    connect(&client(), &PictureSurface::mouseMoved, this, &WatermarkWindow::Form_MouseMove);

    // The working surfaces are never shown; they hold pixels only.
    Picture2 = new PictureSurface(QStringLiteral("Picture2"), &client());
    Picture3 = new PictureSurface(QStringLiteral("Picture3"), &client());
    Picture4 = new PictureSurface(QStringLiteral("Picture4"), &client());
    for (PictureSurface* surface : { Picture2, Picture3, Picture4 }) {
        surface->hide();
        surface->setScaleMode(Mode::Pixels);
    }
    Picture2->setAutoRedraw(true);
    Picture4->setAutoRedraw(true);
    Picture4->setAutoSize(true);

    lbltransparent = makeLabel("lbltransparent", look.levelLabelTop);
    lblfile = makeLabel("lblfile", 1920);
    lbltarget = makeLabel("lbltarget", 2400);

    setWindowTitle(QString::fromUtf8(look.caption.eng));
    resize(1024, 700);
    setWindowState(Qt::WindowMaximized);
}

QLabel* WatermarkWindow::makeLabel(const char* name, double topTwips)
{
    QLabel* label = Controls::timesLabel(&client(), name, 12);
    Controls::placeTwips(label, 4680, topTwips, 11655, 375);
    label->stackUnder(Picture1); // the shown preview covers the labels
    m_labels << label;
    return label;
}

void WatermarkWindow::Form_Activate()
{
    setWindowTitle(pick(m_look.caption));
    mnu_file->setTitle(pick("Pilihan Fail", "File Selection"));
    mnu_single->setText(pick("Satu Fail", "Single"));
    mnu_bulk->setText(pick("Pukal", "Bulk"));
    mnu_folder->setText(pick("Direktori Sasaran", "Target Directory"));
    mnu_loadpic->setText(pick("Muat Gambar", "Load Picture"));
    mnu_tranparent->setTitle(pick("Tahap Ketelusan", "Transparency Level"));
    for (int i = 0; i < mnu_levels.size(); ++i)
        mnu_levels[i]->setText(m_look.levels[i]);
    mnu_txtwtr->setText(pick(m_look.markCommand));
    mnu_sav->setText(pick("Simpan Fail", "Save"));
    mnu_exit->setText(pick("Keluar", "Exit"));

    Picture1->hide();
    transparencyLevel = m_look.activationLevel;
    showLevelLabel();
    lblfile->clear();
    lbltarget->clear();
}

void WatermarkWindow::mnu_level_Click(int index)
{
    transparencyLevel = m_look.levels[index];
    showLevelLabel();
}

void WatermarkWindow::showLevelLabel()
{
    lbltransparent->setText(
        pick("Tahap Ketelusan : ", "Transparency Level : ") + transparencyLevel);
}

uint8_t WatermarkWindow::sourceConstantAlpha() const { return BlendLevel(transparencyLevel); }

void WatermarkWindow::Picture1_MouseMove(double x, double y)
{
    // Kept in pixels whatever unit the preview is in at the moment (it is
    // still in twips when Load Picture showed no picture).
    pointerX = Picture1->toPixelsX(x);
    pointerY = Picture1->toPixelsY(y);
    setWindowTitle(pick(m_look.pointerLead) + NumberText::signedField(x) + QStringLiteral(", ")
        + NumberText::signedField(y));
}

void WatermarkWindow::Form_MouseMove() { setWindowTitle(pick(m_look.outsideCaption)); }

void WatermarkWindow::Picture1_Click()
{
    if (!previewClicksEnabled())
        return; // a run is about to save what the preview holds
    markX = int32_t(roundHalfEven(pointerX));
    markY = int32_t(roundHalfEven(pointerY));
    blendClickedMark();
}

void WatermarkWindow::blendOntoPreview(int w, int h)
{
    blendFunction.SourceConstantAlpha = sourceConstantAlpha();
    // Picture2 carries no per-pixel alpha, so with AC_SRC_ALPHA the blend
    // adds the mark: d + s x SCA / 255. Black adds nothing. An empty mark
    // makes the call fail, which leaves the picture as it is.
    Raster::BLENDFUNCTION additive = blendFunction;
    additive.AlphaFormat = Raster::AC_SRC_ALPHA;
    Raster::AlphaBlend(Picture1->dc(), markX, markY, w, h, Picture2->image(), 0, 0, w, h,
        Raster::packBlendFunction(additive));
    Picture1->update();

    // With persistent drawing off the preview's device context is what it
    // shows, so the copy takes the mark while the preview's picture keeps none.
    setUnits(Mode::Pixels);
    Picture3->setBorderStyle(0);
    Picture3->setAutoRedraw(true);
    Raster::BitBlt(Picture3->dc(), 0, 0, int(Picture1->scaleWidth()), int(Picture1->scaleHeight()),
        Picture1->dc(), 0, 0, Raster::SRCCOPY);
}

void WatermarkWindow::setUnits(Mode mode)
{
    client().setScaleMode(mode);
    Picture1->setScaleMode(mode);
    Picture3->setScaleMode(mode);
}

void WatermarkWindow::fillPreviewToClientArea()
{
    Picture1->setGeometry(0, 0, client().width(), client().height());
    Picture1->show();
}

void WatermarkWindow::prepareLoadStep()
{
    setUnits(Mode::Twips);
    fillPreviewToClientArea();
}

void WatermarkWindow::showFirstPicture(const QString& path)
{
    // Decoded first, so a picture that cannot be read leaves the preview as
    // it was. The fitted picture becomes the preview's own; marks are drawn
    // over it afterwards without changing it.
    showPicture(LoadPicture(path, Picture1->size()));
}

void WatermarkWindow::showPicture(const StdPicture& picture)
{
    Picture1->setAutoRedraw(true);
    Picture1->setBorderStyle(0);
    FitPictureToPreview(picture);
    Picture1->setAutoRedraw(false);
}

void WatermarkWindow::FitPictureToPreview(const StdPicture& picture)
{
    const FitResult fit = ::FitPictureToPreview(*Picture1, picture);
    narrowed = fit.narrowed;
    shortened = fit.shortened;
    fittedWidth = fit.width;
    fittedHeight = fit.height;
    Picture3->resizeTwips(fittedWidth, fittedHeight);
    Picture3->clearPicture(); // also wipes what was drawn on it
    setUnits(Mode::Pixels);
}

QSize WatermarkWindow::decodeBox() { return client().size(); }

const DeviceBitmap& WatermarkWindow::composePicture(const QString&, const StdPicture& picture,
                                                    RunState&)
{
    prepareLoadStep();
    showPicture(picture);
    blendMark();
    DoEvents();
    return Picture3->image();
}

// The doubling rule: when the fit reduced both the width and the height, the
// saved picture is the composed one stretched to twice its size.
void WatermarkWindow::postProcess(TemporaryOutput& temporary)
{
    if (!(narrowed && shortened))
        return;
    const StdPicture written = LoadPicture(temporary.path());
    // Sized only when used, and given back afterwards: an idle surface at
    // twice the picture's size would cost memory and a fill for every picture.
    // The enlargement is written straight from its image; it never becomes
    // the surface's picture, which would only copy it.
    const QSize doubled = Picture3->innerSize() * 2;
    Picture4->resizeTwips(
        Screen::pixelsToTwips(doubled.width(), 0), Screen::pixelsToTwips(doubled.height(), 1));
    Picture4->paintPicture(written.image, 0, 0, Picture4->scaleWidth(), Picture4->scaleHeight());
    const DeviceBitmap enlarged = Picture4->image(); // shares the pixels
    Picture4->resizeTwips(0, 0);
    temporary.write(enlarged);
}

void WatermarkWindow::outputWritten(const QString&)
{
    for (QLabel* label : m_labels)
        label->clear();
}

void WatermarkWindow::showSourceText(const QString& text) { lblfile->setText(text); }
void WatermarkWindow::showTargetText(const QString& text) { lbltarget->setText(text); }
void WatermarkWindow::clearPreview() { Picture1->clearPicture(); }
void WatermarkWindow::hidePreview() { Picture1->hide(); }

void WatermarkWindow::Form_Resize()
{
    paintWindowBackground(client(), QStringLiteral("bg.jpg"), isMinimized());
}

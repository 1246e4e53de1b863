#include "frm_WaterLogo.h"

#include "BlendLevel.h"
#include "Dialogs.h"
#include "Raster.h"
#include "RuntimeError.h"
#include "Services.h"
#include "SharedTexts.h"
#include "ToolProfiles.h"
#include "modGDIPlusResize.h"

#include <QLabel>

#include <algorithm>

using namespace modGDIPlusResize;

namespace {

const WatermarkWindowProfile kLook {
    .caption = { " Letak LOGO Watermark Di Gambar", " Add LOGO Watermark On Picture" },
    .outsideCaption = { " Letak LOGO Watermark Di Gambar", "  Add LOGO Watermark On Picture" },
    .pointerLead = { "Posisi Tetikus (X, Y): ", "Mouse Position (X, Y): " },
    .markCommandDesign = "LOGO &Watermark",
    .markCommand = { "LOGO Watermark", "LOGO Watermark" },
    .levels = { QStringLiteral("0%"), QStringLiteral("10%"), QStringLiteral("20%"),
        QStringLiteral("30%"), QStringLiteral("40%"), QStringLiteral("50%"), QStringLiteral("60%"),
        QStringLiteral("70%"), QStringLiteral("80%"), QStringLiteral("90%") },
    .activationLevel = QStringLiteral("0%"),
    .levelLabelTop = 1320,
};

constexpr const char* kLogoFilter = "All Image Files (*.jpg; *.bmp; *.png)| *.jpg; *.bmp; *.png"
                                    "|JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png";

// The logo surface's fixed size: 353 x 321 pixels at 15 twips per pixel.
constexpr double kLogoWidthTwips = 5295;
constexpr double kLogoHeightTwips = 4815;

} // namespace

frm_WaterLogo::frm_WaterLogo(MainWindowFace& main)
    : WatermarkWindow(main, ToolProfiles::logoWatermark(), kLook)
{
    setObjectName(QStringLiteral("frm_WaterLogo"));
    Picture2->resizeTwips(kLogoWidthTwips, kLogoHeightTwips);
    lblogo = makeLabel("lblogo", 2880);
}

void frm_WaterLogo::mnu_txtwtr_Click()
{
    Picture2->clearPicture();
    m_logoDialog.Filter = QString::fromLatin1(kLogoFilter);
    m_logoDialog.DialogTitle = pick(SharedTexts::selectFileTitle);
    m_logoDialog.ShowOpen(this);
    logoFile = m_logoDialog.FileName;
    lblogo->setText(pick("Fail LOGO : ", "LOGO File : ") + logoFile);
}

uint8_t frm_WaterLogo::sourceConstantAlpha() const
{
    return transparencyLevel == QLatin1String("0%") ? 254 : BlendLevel(transparencyLevel);
}

void frm_WaterLogo::BlendLogoWatermark()
{
    Picture2->setAutoRedraw(true);
    Picture2->setScaleMode(PictureSurface::ScaleMode::Pixels);
    Picture2->setBackColor(0x000000); // also clears
    const int w = int(Picture2->scaleWidth());
    const int h = int(Picture2->scaleHeight());

    int32_t width = -1;
    int32_t height = -1;
    bool keepAspect = false;
    DeviceBitmap logo = LoadScaledPicture(logoFile, width, height, 0x000000, keepAspect);
    if (logo.width() > w || logo.height() > h) {
        // Only what the surface shows is kept: a large logo would otherwise
        // stay in memory at its full size until the next one.
        DeviceBitmap cut(
            std::min(logo.width(), w), std::min(logo.height(), h), logo.format(), logo.palette());
        Raster::BitBlt(cut, 0, 0, cut.width(), cut.height(), logo, 0, 0, Raster::SRCCOPY);
        logo = std::move(cut);
    }
    Picture2->setPicture(logo);

    blendOntoPreview(w, h);
}

void frm_WaterLogo::blendClickedMark()
{
    struct StopOnExit {
        frm_WaterLogo& window;
        ~StopOnExit() { window.stopGraphicsLibrary(); }
    };
    graphicsToken = StartGraphicsLibrary();
    try {
        const StopOnExit stop { *this };
        blendMark();
    } catch (const RuntimeError& failure) {
        // The library is stopped by now. A logo that cannot be loaded leaves
        // the preview as it was; the user reads why and can choose another.
        Services::dialogs().plain(
            this, pick(SharedTexts::failureTitle), failure.description(varbahasa()));
    }
}

const DeviceBitmap& frm_WaterLogo::composePicture(const QString& path, const StdPicture& picture,
                                                  RunState& run)
{
    // Given back in pictureFinished(), after the final file is written or
    // the picture failed.
    graphicsToken = StartGraphicsLibrary();
    return WatermarkWindow::composePicture(path, picture, run);
}

void frm_WaterLogo::pictureFinished() { stopGraphicsLibrary(); }

void frm_WaterLogo::stopGraphicsLibrary()
{
    if (graphicsToken == 0)
        return;
    StopGraphicsLibrary(graphicsToken);
    graphicsToken = 0;
}

#pragma once

#include "Startup.h"
#include "WatermarkWindow.h"

// Add LOGO Watermark on Picture: adds a picture file (the logo, JPEG, BMP or
// PNG with transparent parts) at one of ten transparency levels onto one
// picture or every picture of a folder at a clicked position, and writes each
// as "awlo-" + its name. The logo is loaded afresh for every click and every
// picture, with the graphics library started just for that use.
class frm_WaterLogo : public WatermarkWindow {
    Q_OBJECT

public:
    explicit frm_WaterLogo(MainWindowFace& main);

    // Handlers.
    void mnu_txtwtr_Click() override;

    // "0%" blends with 254, so even the strongest mark is not quite opaque.
    uint8_t sourceConstantAlpha() const override;

    // The logo at its own size on black on Picture2 (cut at the surface's
    // edges), added to the preview at the mark position. The library must
    // be running.
    void BlendLogoWatermark();

    // PictureToolHost
    QString logoPath() const override { return logoFile; }
    const DeviceBitmap& composePicture(const QString& path, const StdPicture& picture,
                                       RunState& run) override;
    void pictureFinished() override;

    // Controls.
    QLabel* lblogo;

    // State.
    QString logoFile;
    gdiplus::Token graphicsToken = 0; // held while a click or a picture uses the loader

protected:
    void blendMark() override { BlendLogoWatermark(); }
    void blendClickedMark() override;

private:
    void stopGraphicsLibrary();

    // The logo choice keeps its own file name, so cancelling either file
    // dialog never hands one choice the other's file.
    CommonDialog m_logoDialog;
};

#pragma once

#include "WatermarkWindow.h"

// Add Text Watermark on Picture: blends a white text, in a chosen font and at
// one of nine transparency levels, onto one picture or every picture of a
// folder at a clicked position, and writes each as "awtx-" + its name.
class frm_Watertext : public WatermarkWindow {
    Q_OBJECT

public:
    explicit frm_Watertext(MainWindowFace& main);

    // Handlers.
    void Form_Activate() override;
    void mnu_font_Click();
    void mnu_txtwtr_Click() override;

    // The text drawn white on black on Picture2, sized to the text, and
    // added to the preview at the mark position.
    void BlendTextWatermark();

    // PictureToolHost
    void clearAfterRun() override { watermarkText.clear(); }

    // Controls.
    QAction* mnu_font;
    QLabel* lblfont;

    // State.
    QString watermarkText;

protected:
    void blendMark() override { BlendTextWatermark(); }

private:
    void showFontLabel();
};

/*
 * A watermark window whose mark is a line of text. It adds a font command and a font label to the
 * shared watermark window. The chosen font is kept in CommonDialog1 and the text in watermarkText.
 * BlendTextWatermark draws that text white on black onto Picture2, sized to the text, and passes
 * that pixel size to blendOntoPreview.
 */
#include "frm_Watertext.h"

#include "Controls.h"
#include "Dialogs.h"
#include "NumberText.h"
#include "Screen.h"
#include "Services.h"
#include "ToolProfiles.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include <cmath>

namespace {

// The levels run from 10% to 90%. Their leading digits name the menu items (mnu_10 and so on), and
// BlendLevel turns a level into alpha, so 70%, the level set on activation, blends with 76.
const WatermarkWindowProfile kLook {
    .caption = { " Letak Teks Watermark Di Gambar", " Add Text Watermark On Picture" },
    .outsideCaption = { "  Letak Teks Watermark Di Gambar", "  Add Text Watermark On Picture" },
    .pointerLead = { "Mouse Position (X, Y): ", "Mouse Position (X, Y): " },
    .markCommandDesign = "Te&xt Watermark",
    .markCommand = { "Teks Watermark", "Text Watermark" },
    .levels = { QStringLiteral("10%"), QStringLiteral("20%"), QStringLiteral("30%"),
        QStringLiteral("40%"), QStringLiteral("50%"), QStringLiteral("60%"), QStringLiteral("70%"),
        QStringLiteral("80%"), QStringLiteral("90%") },
    .activationLevel = QStringLiteral("70%"),
    .levelLabelTop = 960,
};

} // namespace

frm_Watertext::frm_Watertext(MainWindowFace& main)
    : WatermarkWindow(main, ToolProfiles::textWatermark(), kLook)
{
    setObjectName(QStringLiteral("frm_Watertext"));
    // Between the target folder and Load Picture; its caption never changes.
    mnu_font = Controls::named(new QAction(QStringLiteral("F&ont"), this), "mnu_font");
    menuBar()->insertAction(mnu_loadpic, mnu_font);
    connect(mnu_font, &QAction::triggered, this, &frm_Watertext::mnu_font_Click);

    lblfont = makeLabel("lblfont", 1440);
}

void frm_Watertext::Form_Activate()
{
    WatermarkWindow::Form_Activate();
    // Each activation resets the font to Times New Roman at 14, dropping any earlier choice made
    // in the font dialog.
    CommonDialog1.FontName = QStringLiteral("Times New Roman");
    CommonDialog1.FontSize = 14;
    showFontLabel();
}

void frm_Watertext::showFontLabel()
{
    lblfont->setText(QStringLiteral("Font : ") + CommonDialog1.FontName
        + pick(" / Saiz : ", " / Size : ") + NumberText::shortest(CommonDialog1.FontSize));
}

void frm_Watertext::mnu_font_Click()
{
    CommonDialog1.ShowFont(this);
    showFontLabel();
}

void frm_Watertext::mnu_txtwtr_Click()
{
    // The answer replaces any earlier text; clearAfterRun empties it after each run.
    watermarkText = Services::dialogs().textPrompt(this, QStringLiteral("Lumaro"),
        pick("Teks Watermark yang ingin diletak : ", "Text Watermark to be Added : "), QString());
}

void frm_Watertext::BlendTextWatermark()
{
    Picture2->setAutoRedraw(true);
    Picture2->setScaleMode(PictureSurface::ScaleMode::Pixels);
    Picture2->cls();
    Picture2->setFontName(CommonDialog1.FontName);
    Picture2->setFontSize(CommonDialog1.FontSize);
    Picture2->setFontBold(CommonDialog1.FontBold);
    Picture2->setFontItalic(CommonDialog1.FontItalic);
    Picture2->setBackColor(0x000000);
    // White glyphs give the largest addition, d + 255 x SCA / 255, so the level's alpha alone sets
    // how strongly they show.
    Picture2->setForeColor(0xFFFFFF);

    // Whole pixels, rounded up so no glyph edge is cut.
    const int w = int(std::ceil(Picture2->textWidth(watermarkText)));
    const int h = int(std::ceil(Picture2->textHeight(watermarkText)));
    // Picture2 measures in pixels, so the rounded size is converted to twips only for the resize.
    // A text measured 93.2 pixels wide gives w = 94.
    Picture2->resizeTwips(Screen::pixelsToTwips(w, 0), Screen::pixelsToTwips(h, 1));
    Picture2->currentX = 0;
    Picture2->currentY = 0;
    Picture2->print(watermarkText);

    // Read back in pixels after the resize, so the blend covers exactly the area the text was
    // printed on.
    blendOntoPreview(int(Picture2->scaleWidth()), int(Picture2->scaleHeight()));
}

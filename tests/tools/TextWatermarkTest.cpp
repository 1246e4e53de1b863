/*
 * Drives the text watermark window through its handlers and through real and posted mouse events.
 * The tests check captions, labels, the font and transparency settings, where the mark lands and
 * what the saved files hold. Expected pictures come from expectedMarked, fed with the mark as the
 * last blend drew it on Picture2, and are compared with samePicture. WatertextUnderTest adds a
 * hook after each blend made while preview clicks are disabled, and the tests use it to post a
 * click into the run.
 */
#include "ActivationTracker.h"
#include "BusyPointer.h"
#include "MarkedPicture.h"
#include "PictureSurface.h"
#include "ToolWindowFixture.h"
#include "TestSupport.h"
#include "frm_Watertext.h"

#include <FreeImage.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

FREE_IMAGE_FORMAT formatOf(const QString& path)
{
    // Identifies the format by the file's content, so an output must keep its source's format
    // whatever its name.
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

// The window with a hook inside the run, after a picture was composed and
// just before the run lets the event loop repaint it.
class WatertextUnderTest : public frm_Watertext {
public:
    using frm_Watertext::frm_Watertext;
    std::function<void()> beforeRepaint;

protected:
    // The base blend runs first, so the hook sees the composed picture. The hook runs only when
    // one is set and previewClicksEnabled() is false, so blends made while clicks are enabled do
    // not trigger it.
    void blendMark() override
    {
        frm_Watertext::blendMark();
        if (beforeRepaint && !previewClicksEnabled())
            beforeRepaint();
    }
};

class TextWatermarkTest : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
    }

    void open(int clientWidth = 1280, int clientHeight = 900)
    {
        showWithClientArea(window, clientWidth, clientHeight);
    }

    QImage picture(const QString& name, const QImage& image, const char* format)
    {
        // Returns the image itself rather than the path, because these tests build their
        // expectations from it.
        writeImage(source + QLatin1Char('/') + name, image, format);
        return image;
    }

    void chooseBulkAndLoad()
    {
        // The answers are used in click order: the source folder by Bulk and the target folder by
        // the target command, before Load Picture reads the first file.
        dialogs->folder(source).folder(target);
        window.mnu_bulk_Click();
        window.mnu_folder_Click();
        window.mnu_loadpic_Click();
    }

    void enterText(const QString& text)
    {
        // An empty answer stands for Cancel and leaves the watermark text empty.
        dialogs->text(text);
        window.mnu_txtwtr_Click();
    }

    // A click on the preview at a pixel position, through its handlers.
    void clickAt(int x, int y)
    {
        // The click places the mark at the position of the last move, so the move must come first.
        window.Picture1_MouseMove(x, y);
        window.Picture1_Click();
    }

    // Runs Save through to its report; the report's first line.
    QString save()
    {
        // The OK is queued for the report box that ends the run.
        dialogs->ok();
        window.mnu_sav_Click();
        return dialogs->last().text.section(QStringLiteral("\r\n"), 0, 0);
    }

    QImage output(const QString& name) const { return QImage(target + QLatin1Char('/') + name); }
    QStringList outputs(const char* pattern) const
    {
        // Folders are listed too, so a folder named like an output is counted.
        return QDir(target).entryList(
            { QString::fromLatin1(pattern) }, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The mark as the last blend drew it.
    QImage mark() const { return window.Picture2->image().toQImage().copy(); }

    // A pointer move and click on the preview, delivered when the event loop
    // next runs.
    void clickDuringTheRun()
    {
        // Posted events are queued and owned by Qt from then on; they reach the preview only when
        // the run next lets the event loop run.
        const QPointF at(1, 1);
        QCoreApplication::postEvent(window.Picture1,
            new QMouseEvent(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, {}));
        QCoreApplication::postEvent(window.Picture1,
            new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(window.Picture1,
            new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, {}));
    }

    WatertextUnderTest window { main };
};

TEST_F(TextWatermarkTest, ActivationSetsCaptionsAndResetsFontAndLevel)
{
    // The background picture is written before the window is shown, so the client area is painted
    // with it.
    writeImage(
        home.file(QStringLiteral("bg/bg.jpg")), solidImage(64, 48, QColor(0, 128, 0)), "jpg");
    EXPECT_EQ(window.mnu_font->text(), QStringLiteral("F&ont"));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Add Text Watermark On Picture"));
    QStringList bar;
    for (QAction* a : window.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar,
        (QStringList { "File Selection", "Target Directory", "F&ont", "Load Picture",
            "Transparency Level", "Text Watermark", "Save", "Exit" }));
    QStringList levels, names;
    for (QAction* a : window.mnu_tranparent->actions()) {
        levels << a->text();
        names << a->objectName();
    }
    EXPECT_EQ(
        levels, (QStringList { "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%" }));
    EXPECT_EQ(names.first(), QStringLiteral("mnu_10"));
    EXPECT_EQ(names.last(), QStringLiteral("mnu_90"));
    EXPECT_EQ(window.lbltransparent->text(), QStringLiteral("Transparency Level : 70%"));
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Times New Roman / Size : 14"));
    // The default level of 70% gives a blend alpha of 76; below, 30% gives 178, and 50% elsewhere
    // gives 128.
    EXPECT_EQ(window.sourceConstantAlpha(), 76);
    EXPECT_FALSE(window.Picture1->isVisibleTo(&window));
    // The label stack at 4680 twips (312 pixels), 375 twips (25 pixels) high.
    const std::pair<QLabel*, int> stack[] = { { window.lbltransparent, 64 }, { window.lblfont, 96 },
        { window.lblfile, 128 }, { window.lbltarget, 160 } };
    for (const auto& [label, top] : stack) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->geometry().topLeft(), QPoint(312, top));
        EXPECT_EQ(label->height(), 25);
        EXPECT_EQ(label->font().family(), QStringLiteral("Times New Roman"));
    }
    const uint32_t background = window.client().image().pixel(5, 5); // 0x00BBGGRR
    // Green is the byte at bit 8, near 128 after JPEG encoding; red, the low byte, stays near 0.
    EXPECT_NEAR(int(background >> 8 & 0xFF), 128, 3);
    EXPECT_LT(int(background & 0xFF), 4);

    // What activation resets and what it keeps.
    window.mnu_level_Click(2);
    // Level index 2 is the third entry, 30%.
    EXPECT_EQ(window.lbltransparent->text(), QStringLiteral("Transparency Level : 30%"));
    EXPECT_EQ(window.sourceConstantAlpha(), 178);
    dialogs->font(FontChoice { QStringLiteral("Liberation Sans"), 10.5, true, false });
    window.mnu_font_Click();
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Liberation Sans / Size : 10.5"));
    enterText(QStringLiteral("kept"));
    window.lblfile->setText(QStringLiteral("x"));
    window.job().settings.targetFolder = target;
    window.markX = 7;

    main.language = QStringLiteral("bm");
    // Activation in bm resets the level to 70%, resets the font to its default name and size, and
    // empties the file label. It keeps bold, the target folder, the text and the mark position.
    window.Form_Activate();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Letak Teks Watermark Di Gambar"));
    bar.clear();
    for (QAction* a : window.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar,
        (QStringList { "Pilihan Fail", "Direktori Sasaran", "F&ont", "Muat Gambar",
            "Tahap Ketelusan", "Teks Watermark", "Simpan Fail", "Keluar" }));
    EXPECT_EQ(window.mnu_single->text(), QStringLiteral("Satu Fail"));
    EXPECT_EQ(window.mnu_bulk->text(), QStringLiteral("Pukal"));
    EXPECT_EQ(window.lbltransparent->text(), QStringLiteral("Tahap Ketelusan : 70%"));
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Times New Roman / Saiz : 14"));
    EXPECT_TRUE(window.CommonDialog1.FontBold); // bold and italic stay as chosen
    EXPECT_TRUE(window.lblfile->text().isEmpty());
    EXPECT_EQ(window.job().settings.targetFolder, target);
    EXPECT_EQ(window.watermarkText, QStringLiteral("kept"));
    EXPECT_EQ(window.markX, 7);
}

TEST_F(TextWatermarkTest, FontDialogAndTextPrompt)
{
    open();
    dialogs->font(FontChoice { QStringLiteral("Liberation Serif"), 20, false, true });
    window.mnu_font_Click();
    // The font dialog opens on the current font, which is still the default here.
    EXPECT_EQ(dialogs->last().font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(dialogs->last().font.size, 14);
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Liberation Serif / Size : 20"));

    enterText(QStringLiteral("Hello"));
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Text Watermark to be Added : "));
    EXPECT_EQ(window.watermarkText, QStringLiteral("Hello"));
    main.language = QStringLiteral("bm");
    enterText(QString()); // Cancel
    // The prompt follows the language at the moment it opens.
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Teks Watermark yang ingin diletak : "));
    EXPECT_TRUE(window.watermarkText.isEmpty());
}

TEST_F(TextWatermarkTest, PointerCaptionInPixelsOverThePreviewAndTwoSpacesOutside)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(300, 200, Qt::white), "bmp");
    chooseBulkAndLoad();
    for (const char* language : { "eng", "bm" }) {
        SCOPED_TRACE(language);
        main.language = QString::fromLatin1(language);
        // A non-negative number gets a leading space and a negative one gets none, and the caption
        // stays English in both languages.
        window.Picture1_MouseMove(102, 53);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Mouse Position (X, Y):  102,  53"));
        window.Picture1_MouseMove(-3, 0);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Mouse Position (X, Y): -3,  0"));
    }
    // Over the window itself the caption returns to the title, with two leading spaces rather than
    // the one that activation sets.
    window.Form_MouseMove();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("  Letak Teks Watermark Di Gambar"));
    main.language = QStringLiteral("eng");
    window.Form_MouseMove();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("  Add Text Watermark On Picture"));
}

// Real pointer events: the caption shows the position over the preview and
// stays (the client area behind it must not see the move), and a click
// places the mark there and shows it, without touching the preview's picture.
TEST_F(TextWatermarkTest, RealPointerMoveAndClickPlaceTheMark)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(300, 200, QColor(40, 40, 40)), "bmp");
    chooseBulkAndLoad();
    enterText(QStringLiteral("Mark"));
    ASSERT_TRUE(window.Picture1->isVisible());
    // The fitted picture is kept so the test can show that the click changes only what is
    // displayed, not the preview's image.
    const DeviceBitmap fitted = window.Picture1->image();

    QTest::mouseMove(window.Picture1, QPoint(40, 20));
    EXPECT_EVENTUALLY_EQ(window.windowTitle(), QStringLiteral("Mouse Position (X, Y):  40,  20"));
    QTest::qWait(50); // nothing behind the preview may undo it meanwhile
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mouse Position (X, Y):  40,  20"));
    QTest::mouseClick(window.Picture1, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(window.markX, 40);
    EXPECT_EQ(window.markY, 20);
    EXPECT_EQ(window.Picture1->image(), fitted);
    // The shown preview and Picture3 both carry the mark at the clicked pixel, blended at alpha
    // 76.
    const QImage expected = expectedMarked(fitted.toQImage(), mark(), QPoint(40, 20), 76);
    EXPECT_TRUE(samePicture(window.Picture1->shownImage().toQImage(), expected));
    EXPECT_TRUE(samePicture(window.Picture3->image().toQImage(), expected));

    // The point lies below the preview, on the client area, whose move handler restores the title.
    const QPoint outside(100, 700);
    ASSERT_FALSE(window.Picture1->geometry().contains(outside));
    QTest::mouseMove(&window.client(), outside);
    EXPECT_EVENTUALLY_EQ(window.windowTitle(), QStringLiteral("  Add Text Watermark On Picture"));
}

// A red 200 pixel under a white text pixel at 70 % becomes 255, under black it
// stays 200; green and blue (0) take the level itself under white.
TEST_F(TextWatermarkTest, BlendAddsTheWhiteTextAtTheLevel)
{
    open();
    const QImage red
        = picture(QStringLiteral("a.bmp"), solidImage(160, 80, QColor(200, 0, 0)), "bmp");
    chooseBulkAndLoad();
    // A bold font at size 36 gives glyphs with a solid white inside, which is needed to find a
    // full-intensity text pixel.
    dialogs->font(FontChoice { QStringLiteral("Liberation Sans"), 36, true, false });
    window.mnu_font_Click();
    enterText(QStringLiteral("IM"));
    clickAt(10, 5);

    const QImage text = mark();
    // The mark is exactly the size of the text, rounded up to whole pixels.
    EXPECT_EQ(text.width(), int(std::ceil(window.Picture2->textWidth(QStringLiteral("IM")))));
    EXPECT_EQ(text.height(), int(std::ceil(window.Picture2->textHeight(QStringLiteral("IM")))));
    QPoint white(-1, -1), black(-1, -1);
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            if (text.pixel(x, y) == qRgb(255, 255, 255) && white.x() < 0)
                white = QPoint(x, y);
            if (text.pixel(x, y) == qRgb(0, 0, 0) && black.x() < 0)
                black = QPoint(x, y);
        }
    ASSERT_GE(white.x(), 0) << "the bold glyphs have a solid white inside";
    ASSERT_GE(black.x(), 0);

    const QImage shown = window.Picture1->shownImage().toQImage();
    const QPoint at(10, 5);
    // With alpha 76 a white mark pixel adds 255 x 76 / 255 = 76 to each channel, so red 200
    // becomes 276 and clamps to 255.
    EXPECT_EQ(QColor(shown.pixel(at + white)), QColor(255, 76, 76));
    EXPECT_EQ(QColor(shown.pixel(at + black)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(5, 2)), QColor(200, 0, 0)); // left of and above the mark
    // The pixel just past the mark's bottom-right corner is untouched.
    EXPECT_EQ(
        QColor(shown.pixel(at.x() + text.width(), at.y() + text.height())), QColor(200, 0, 0));
    EXPECT_TRUE(samePicture(shown, expectedMarked(red, text, at, 76)));

    // A second click adds a second mark to what the preview shows.
    window.mnu_level_Click(4); // 50 %: 128
    // The second mark is blended onto the already marked display, so the expectation nests two
    // expectedMarked calls.
    clickAt(10, 40);
    const QImage twice
        = expectedMarked(expectedMarked(red, text, at, 76), mark(), QPoint(10, 40), 128);
    EXPECT_TRUE(samePicture(window.Picture1->shownImage().toQImage(), twice));
    EXPECT_TRUE(samePicture(window.Picture3->image().toQImage(), twice));
    EXPECT_TRUE(
        samePicture(window.Picture1->image().toQImage(), red)); // the preview's picture has none
}

struct FitCase {
    const char* name;
    QSize source;
    QSize saved;
    bool narrowed, shortened;
};

// In a 1000 x 700 client area: reduced on both sides, the output is doubled;
// reduced on one side or not at all, it keeps the fitted size.
TEST_F(TextWatermarkTest, OutputIsDoubledOnlyWhenTheFitReducedBothSides)
{
    open(1000, 700);
    // In the 1000 x 700 client area, 4000 x 3000 is fitted to 933 x 700 with both sides reduced
    // and is saved doubled as 1866 x 1400. 1200 x 400 needs only narrowing, to 1000 x 333, and is
    // saved at that size. 320 x 240 is not reduced at all.
    const FitCase cases[] = {
        { "big.jpg", { 4000, 3000 }, { 1866, 1400 }, true, true },
        { "wide.jpg", { 1200, 400 }, { 1000, 333 }, true, false },
        { "small.jpg", { 320, 240 }, { 320, 240 }, false, false },
    };
    for (const FitCase& c : cases)
        picture(QString::fromLatin1(c.name),
            solidImage(c.source.width(), c.source.height(), Qt::darkCyan), "jpg");
    enterText(QStringLiteral("Lumaro"));
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->file(source + QLatin1Char('/') + QLatin1String(c.name)).folder(target);
        window.mnu_single_Click();
        window.mnu_folder_Click();
        window.mnu_loadpic_Click();
        EXPECT_EQ(window.narrowed, c.narrowed);
        EXPECT_EQ(window.shortened, c.shortened);
        // Picture3's inner size is the fitted size, doubled only when both flags are set.
        EXPECT_EQ(window.Picture3->innerSize() * (c.narrowed && c.shortened ? 2 : 1), c.saved);
        EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 1 file(s) DONE."));
        const QImage saved = output(QStringLiteral("awtx-") + QLatin1String(c.name));
        EXPECT_NEAR(saved.width(), c.saved.width(), 1);
        EXPECT_NEAR(saved.height(), c.saved.height(), 1);
        EXPECT_EQ(formatOf(target + QStringLiteral("/awtx-") + QLatin1String(c.name)), FIF_JPEG);
    }
    // adwt- is the prefix of the temporary files, and none may remain.
    EXPECT_TRUE(outputs("adwt-*").isEmpty());
}

struct MarkCase {
    const char* name;
    bool click;
    QPoint at;
};

// On a BMP (kept exactly) the saved picture is the source with one mark at
// the mark position: (0, 0) without a click, cut at the picture's edges near
// them. After the run the text is empty, and the next run saves the picture
// unchanged.
TEST_F(TextWatermarkTest, SavedPictureHasOneMarkAtTheMarkPosition)
{
    open();
    const QImage original
        = picture(QStringLiteral("a.bmp"), solidImage(200, 100, QColor(30, 60, 90)), "bmp");
    const MarkCase cases[] = {
        { "no click", false, { 0, 0 } },
        { "near the right and bottom edges", true, { 185, 90 } },
        { "in the middle", true, { 60, 40 } },
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        chooseBulkAndLoad();
        enterText(QStringLiteral("Mark"));
        if (c.click) {
            clickAt(5, 5); // an earlier click shows on the preview only
            clickAt(c.at.x(), c.at.y());
        }
        // A click that reaches the preview while the run lets events through,
        // between the blend and the save, is ignored: a second mark must not
        // reach the saved picture.
        window.beforeRepaint = [this] { clickDuringTheRun(); };
        // The posted click arrives during the run, after the blend; if it counted, the saved file
        // would not match the single-mark expectation.
        EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 1 file(s) DONE."));
        // markX stays where the last real click put it, or at 0 when there was no click.
        EXPECT_EQ(window.markX, c.at.x());
        const QImage saved = output(QStringLiteral("awtx-a.bmp"));
        EXPECT_EQ(formatOf(target + QStringLiteral("/awtx-a.bmp")), FIF_BMP);
        // mark() reads the mark from the last blend, the one the run drew; near the edges
        // expectedMarked cuts it off at the picture's border.
        EXPECT_TRUE(samePicture(saved, expectedMarked(original, mark(), c.at, 76)));
        // Comparing against the source makes sure a mark was drawn at all.
        EXPECT_FALSE(samePicture(saved, original));
        EXPECT_TRUE(window.watermarkText.isEmpty());
    }

    // No text is entered, and the last run left the text empty, so this save must reproduce the
    // source exactly.
    chooseBulkAndLoad();
    save();
    EXPECT_TRUE(samePicture(output(QStringLiteral("awtx-a.bmp")), original));
    EXPECT_TRUE(outputs("adwt-*").isEmpty());
}

// Load Picture whose first file is refused leaves the preview shown in twips;
// the mark still goes where the pointer was, in pixels.
TEST_F(TextWatermarkTest, MarkIsInPixelsWhenThePreviewIsStillInTwips)
{
    open();
    picture(QStringLiteral("a.png"), solidImage(50, 50, Qt::blue), "png");
    const QImage b
        = picture(QStringLiteral("b.bmp"), solidImage(300, 200, QColor(10, 10, 10)), "bmp");
    chooseBulkAndLoad();
    ASSERT_TRUE(window.Picture1->isVisible());
    ASSERT_EQ(window.Picture1->scaleMode(), PictureSurface::ScaleMode::Twips);
    enterText(QStringLiteral("Mark"));
    // Pointer positions arrive in twips here: 1530 and 795 divided by 15 twips per pixel place the
    // mark at (102, 53).
    window.Picture1_MouseMove(1530, 795);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mouse Position (X, Y):  1530,  795"));
    window.Picture1_Click();
    EXPECT_EQ(window.markX, 102);
    EXPECT_EQ(window.markY, 53);
    // The count of 2 includes the refused a.png.
    EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 2 file(s) DONE."));
    EXPECT_TRUE(samePicture(
        output(QStringLiteral("awtx-b.bmp")), expectedMarked(b, mark(), QPoint(102, 53), 76)));
}

// Upper-case extensions are accepted, each output keeps its source's format,
// refused names are listed; every processed file empties the four labels.
TEST_F(TextWatermarkTest, BulkRunNamesOutputsByTheSourceFormat)
{
    open();
    // photo.JPG is accepted despite its upper-case extension; x.png is refused and listed, yet it
    // is counted among the 3 files.
    picture(QStringLiteral("photo.JPG"), solidImage(120, 90, Qt::darkRed), "jpg");
    picture(QStringLiteral("scan.bmp"), solidImage(120, 90, Qt::darkRed), "bmp");
    picture(QStringLiteral("x.png"), solidImage(120, 90, Qt::darkRed), "png");
    chooseBulkAndLoad();
    enterText(QStringLiteral("Lumaro"));
    ASSERT_FALSE(window.lbltarget->text().isEmpty());
    EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 3 file(s) DONE."));
    EXPECT_TRUE(dialogs->last().text.contains(QStringLiteral("\r\nx.png ; \r\n")));
    EXPECT_EQ(formatOf(target + QStringLiteral("/awtx-photo.jpg")), FIF_JPEG);
    EXPECT_EQ(formatOf(target + QStringLiteral("/awtx-scan.bmp")), FIF_BMP);
    // Only two files are written, and the JPEG output has a lower-case extension.
    EXPECT_EQ(
        QDir(target).entryList(QDir::Files), (QStringList { "awtx-photo.jpg", "awtx-scan.bmp" }));
    for (QLabel* label :
        { window.lbltransparent, window.lblfont, window.lblfile, window.lbltarget })
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_FALSE(window.Picture1->isVisible());
    // Bulk mode forgets the source folder after the run but keeps the target.
    EXPECT_TRUE(window.job().settings.bulkFolder.isEmpty());
    EXPECT_EQ(window.job().settings.targetFolder, target);
}

struct ReportCase {
    const char* language;
    bool withInvalid;
    const char* title;
    const char* expected;
};

// The report suite reuses the window fixture and takes each combination of language and invalid
// files as a parameter.
class TextWatermarkReportTest : public TextWatermarkTest,
                                public ::testing::WithParamInterface<ReportCase> { };

// These are spacer lines of 28 and 35 spaces, matching the report's padding.
#define BLANKS28 "                            "
#define BLANKS35 "                                   "

TEST_P(TextWatermarkReportTest, ReportReadsExactly)
{
    const ReportCase& c = GetParam();
    open();
    main.language = QString::fromLatin1(c.language);
    picture(QStringLiteral("a.bmp"), solidImage(40, 30, Qt::gray), "bmp");
    if (c.withInvalid) {
        writeText(source + QStringLiteral("/notes.txt"), "notes");
        picture(QStringLiteral("c.png"), solidImage(40, 30, Qt::gray), "png");
    }
    chooseBulkAndLoad();
    save();
    EXPECT_EQ(dialogs->last().title, QString::fromLatin1(c.title));
    EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
    EXPECT_EQ(dialogs->last().text, QString::fromLatin1(c.expected));
}

// The counts include the invalid names: with notes.txt and c.png beside a.bmp, the report says 3
// files and 2 invalid.
INSTANTIATE_TEST_SUITE_P(Languages, TextWatermarkReportTest,
    ::testing::Values(ReportCase { "eng", true, "Text Watermark",
                          "Adding text watermark for 3 file(s) DONE.\r\n" BLANKS28 "\r\n"
                          "Below are the invalid file format:-\r\n"
                          "---------------------------------  \r\n" BLANKS35 "\r\n"
                          "notes.txt ; c.png ; \r\n" BLANKS35 "\r\n"
                          "Total invalid file(s) : 2" },
        ReportCase { "eng", false, "Text Watermark",
            "Adding text watermark for 1 file(s) DONE.\r\n" BLANKS28 "\r\n"
            "Below are the invalid file format:-\r\n"
            "---------------------------------  \r\n" BLANKS35 "\r\n"
            "None\r\n" BLANKS35 "\r\n"
            "Total invalid file(s) : 0" },
        ReportCase { "bm", true, "Teks Watermark",
            "Letak teks watermark untuk 3 file(s) SELESAI.\r\n" BLANKS28 "\r\n"
            "Berikut adalah format fail yang tidak sah:-\r\n"
            "-----------------------------------------  \r\n" BLANKS35 "\r\n"
            "notes.txt ; c.png ; \r\n" BLANKS35 "\r\n"
            "Jumlah fail tidak sah : 2" },
        ReportCase { "bm", false, "Teks Watermark",
            "Letak teks watermark untuk 1 file(s) SELESAI.\r\n" BLANKS28 "\r\n"
            "Berikut adalah format fail yang tidak sah:-\r\n"
            "-----------------------------------------  \r\n" BLANKS35 "\r\n"
            "None\r\n" BLANKS35 "\r\n"
            "Jumlah fail tidak sah : 0" }));

// The tool's notices before any work starts, Save before any Load Picture,
// and a first picture that cannot be decoded.
TEST_F(TextWatermarkTest, NoticesAndAFailedLoadPicture)
{
    open();
    // One OK is queued for the first notice, from Load Picture with nothing chosen.
    dialogs->ok();
    window.mnu_loadpic_Click();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro: Invalid Path"));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Please specify your picture file!"));

    // The folder answer goes to Bulk, and the two OKs go to the notices from Load Picture and
    // Save, both about the missing target.
    dialogs->folder(source).ok().ok();
    window.mnu_bulk_Click();
    window.mnu_loadpic_Click();
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Please specify Target Folder!"));
    window.mnu_sav_Click();
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Please specify Target Directory!"));

    dialogs->folder(target);
    window.mnu_folder_Click();
    // With both folders chosen but no Load Picture, Save reports 0 files.
    EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 0 file(s) DONE."));

    writeText(source + QStringLiteral("/a.jpg"), "not a picture");
    dialogs->folder(source).ok();
    window.mnu_bulk_Click();
    window.mnu_loadpic_Click();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    // The decoding error uses the Error title with no icon, unlike the Information notices.
    EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
    EXPECT_TRUE(dialogs->last().text.contains(QStringLiteral("a.jpg")));
    EXPECT_FALSE(window.Picture1->hasPicture());
    EXPECT_FALSE(BusyPointer::isBusy());
}

// A final file that cannot be written and a picture that cannot be decoded
// end in "Continue?": No stops at once, Yes goes on; no temporary file stays.
TEST_F(TextWatermarkTest, FailuresAskToContinueAndLeaveNoTemporaryFile)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(40, 30, Qt::gray), "bmp");
    picture(QStringLiteral("b.bmp"), solidImage(40, 30, Qt::gray), "bmp");
    writeText(source + QStringLiteral("/c.jpg"), "not a picture");
    QDir().mkpath(target + QStringLiteral("/awtx-a.bmp")); // the final name is taken by a folder
    chooseBulkAndLoad();
    enterText(QStringLiteral("Mark"));

    // No answers the first Continue? question, raised when a.bmp cannot be written under its final
    // name.
    dialogs->no();
    window.mnu_sav_Click();
    EXPECT_TRUE(dialogs->last().text.endsWith(QStringLiteral("\nContinue?")));
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_TRUE(outputs("adwt-*").isEmpty());
    EXPECT_FALSE(window.job().settings.bulkFolder.isEmpty()); // nothing emptied
    EXPECT_EQ(window.watermarkText, QStringLiteral("Mark"));
    EXPECT_FALSE(BusyPointer::isBusy());

    window.mnu_loadpic_Click();
    // Two Yes answers cover the a.bmp write failure and the c.jpg decode failure, and save() adds
    // the OK for the report, so c.jpg's question is the second-to-last call and only b.bmp is
    // counted.
    dialogs->yes().yes();
    EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 1 file(s) DONE."));
    const QList<ScriptedDialogs::Call>& calls = dialogs->calls();
    EXPECT_TRUE(calls[calls.size() - 2].text.contains(QStringLiteral("c.jpg")));
    EXPECT_TRUE(outputs("adwt-*").isEmpty());
    EXPECT_EQ(outputs("awtx-*"), (QStringList { "awtx-a.bmp", "awtx-b.bmp" })); // a.bmp: the folder
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/awtx-a.bmp")).isDir());
}

} // namespace

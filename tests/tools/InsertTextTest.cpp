/*
 * Drives the text-insertion window through its menu, mouse and activation handlers, with scripted
 * dialogs answering each folder, text, font and message prompt. chooseBulkAndLoad queues source
 * and target folder answers and then clicks bulk, folder and load. A test then sets the text,
 * colour and position, and save runs the batch and returns the report's first line. Captions are
 * checked in English and, after main.language becomes bm, in the other language, once
 * Form_Activate or a pointer move runs again. Outputs are compared with a reference surface
 * printed at the same twips, and their sizes and FreeImage-detected formats are checked.
 */
#include "ActivationTracker.h"
#include "BusyPointer.h"
#include "PictureSurface.h"
#include "StdPicture.h"
#include "ColorRef.h"
#include "ToolWindowFixture.h"
#include "TestSupport.h"
#include "frm_Addtext.h"

#include <FreeImage.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// FreeImage tells the type from the file's contents, so an output's name does not decide the
// result.
FREE_IMAGE_FORMAT formatOf(const QString& path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

class InsertTextTest : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
    }

    // Shows the window with exactly this client area, which bounds how large the preview can be.
    void open(int clientWidth = 1280, int clientHeight = 900)
    {
        showWithClientArea(window, clientWidth, clientHeight);
    }

    // Writes a fixture picture into the source folder that the bulk run reads.
    void picture(const QString& name, const QImage& image, const char* format)
    {
        writeImage(source + QLatin1Char('/') + name, image, format);
    }

    // Two folder answers are queued, source then target, and used in that order by the two clicks
    // that follow. The load then shows the first picture.
    void chooseBulkAndLoad()
    {
        dialogs->folder(source).folder(target);
        window.mnu_bulk_Click();
        window.mnu_folder_Click();
        window.mnu_load_Click();
    }

    // Queues an OK for the closing report and returns the report's text up to its first CRLF.
    QString save()
    {
        dialogs->ok();
        window.mnu_sav_Click();
        return dialogs->last().text.section(QStringLiteral("\r\n"), 0, 0);
    }

    // Built with the fixture's main, whose language field the tests switch between eng and bm.
    frm_Addtext window{main};
};

TEST_F(InsertTextTest, ActivationSetsCaptionsAndResetsFontAndColour)
{
    // These are checked before open, so the menu titles and the maximised state come from building
    // the window.
    EXPECT_EQ(window.mnu_files->title(), QStringLiteral("&File Selection"));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Insert Text On Picture"));
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Times New Roman / Size : 12 / Color : Black"));
    QStringList bar;
    for (QAction* a : window.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"File Selection", "Target Directory", "Font", "Load Picture",
                                "Text to be Added", "Save", "Exit"}));
    EXPECT_FALSE(window.Picture1->isVisibleTo(&window));

    // Colour 6 is cyan. CommonDialog1.Color holds it as 0xFFFF00: blue and green full, red in the
    // low byte zero.
    window.mnu_colour_Click(6); // Cyan
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Times New Roman / Size : 12 / Color : Cyan"));
    EXPECT_EQ(window.CommonDialog1.Color, 0xFFFF00u);
    // These are set so the reactivation shows what it clears (the file label) and what it keeps
    // (the target folder).
    window.lblfile->setText(QStringLiteral("x"));
    window.job().settings.targetFolder = target;

    // After switching to bm, activation re-captions the window and resets the font line and the
    // colour to black.
    main.language = QStringLiteral("bm");
    window.Form_Activate();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Masukkan Teks Di Gambar"));
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Times New Roman / Saiz : 12 / Warna : Hitam"));
    EXPECT_EQ(window.CommonDialog1.Color, 0u);
    EXPECT_EQ(window.mnu_font->title(), QStringLiteral("Font"));
    EXPECT_EQ(window.mnu_colours[7]->text(), QStringLiteral("Putih"));
    EXPECT_TRUE(window.lblfile->text().isEmpty());
    EXPECT_EQ(window.job().settings.targetFolder, target); // settings are kept
}

TEST_F(InsertTextTest, StyleReadsBackTheFontAndSurvivesTheDialogClosing)
{
    open();
    // Style before any colour shows the colour black.
    dialogs->font(FontChoice{QStringLiteral("Liberation Sans"), 10.5, true, true});
    // A real dialog opens and closes over the window meanwhile: activation must not run.
    dialogs->during([this] {
        QDialog box(&window);
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.close();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    });
    // The dialog is opened with the current font, Times New Roman 12, as last() records; the
    // answer queued above then replaces it.
    window.mnu_fontstyle_Click();
    EXPECT_EQ(dialogs->last().font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(dialogs->last().font.size, 12);
    // The short wait lets anything the closed dialog queued run; the label must still show the
    // chosen font.
    QTest::qWait(20);
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Liberation Sans / Size : 10.5 / Color : Black"));
    EXPECT_EQ(window.CommonDialog1.FontName, QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(window.CommonDialog1.FontBold);
    EXPECT_TRUE(window.CommonDialog1.FontItalic);

    main.language = QStringLiteral("bm");
    window.Form_Activate();
    // After reactivation, cancelling leaves the reset font line, while bold and italic stay from
    // the earlier choice.
    dialogs->fontCancel();
    window.mnu_fontstyle_Click();
    EXPECT_EQ(window.lblfont->text(), QStringLiteral("Font : Times New Roman / Saiz : 12 / Warna : Hitam"));
    EXPECT_TRUE(window.CommonDialog1.FontBold); // bold and italic are kept
}

TEST_F(InsertTextTest, PointerCaptionOverThePreviewAndOutsideIt)
{
    open();
    // Positions are twips. Each number is printed with a leading space where its sign would go, so
    // 1530 follows two spaces and -15 only one.
    window.Picture1_MouseMove(1530, 795);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Mouse Position (X, Y):  1530,  795"));
    window.Picture1_MouseMove(-15, 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Mouse Position (X, Y): -15,  0"));
    // A move over the form outside the preview puts the title back.
    window.Form_MouseMove();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Insert Text On Picture"));
    main.language = QStringLiteral("bm");
    window.Picture1_MouseMove(15, 30);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Posisi Tetikus (X, Y):  15,  30"));
    window.Form_MouseMove();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Masukkan Teks Di Gambar"));
}

// Real pointer events: a move over the shown preview sets the position caption
// and stays there (the client area behind the preview must not see it); a
// move over the client area outside the preview puts the caption back.
TEST_F(InsertTextTest, RealPointerMovesShowThePositionOverThePreviewOnly)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(300, 200, Qt::white), "bmp");
    chooseBulkAndLoad();
    ASSERT_TRUE(window.Picture1->isVisible());
    for (const char* language : {"eng", "bm"}) {
        SCOPED_TRACE(language);
        main.language = QString::fromLatin1(language);
        const bool malay = main.language == QLatin1String("bm");
        // QTest moves in pixels: pixel 102, 53 on the preview is 1530, 795 twips at 15 per pixel.
        QTest::mouseMove(window.Picture1, QPoint(102, 53));
        EXPECT_EVENTUALLY_EQ(window.windowTitle(),
                     QString::fromLatin1(malay ? " Posisi Tetikus (X, Y):  1530,  795"
                                               : " Mouse Position (X, Y):  1530,  795"));
        QTest::qWait(50); // nothing behind the preview may undo it meanwhile
        EXPECT_TRUE(window.windowTitle().contains(QLatin1String("1530")));

        // A point 20 pixels beyond the preview's bottom-right corner. It is asserted to lie inside
        // the client area, so the move reaches the form and not the preview.
        const QPoint outside = window.Picture1->geometry().bottomRight() + QPoint(20, 20);
        ASSERT_TRUE(window.client().rect().contains(outside));
        QTest::mouseMove(&window.client(), outside);
        EXPECT_EVENTUALLY_EQ(window.windowTitle(), QString::fromLatin1(malay ? " Masukkan Teks Di Gambar"
                                                                       : " Insert Text On Picture"));
    }
}

TEST_F(InsertTextTest, TextPromptAndClickPrintOnThePreview)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(300, 200, Qt::white), "bmp");
    chooseBulkAndLoad();
    ASSERT_TRUE(window.Picture1->isVisible());
    const DeviceBitmap before = window.Picture1->image();

    // No text yet: nothing is printed, but the position is fixed.
    window.Picture1_MouseMove(150, 300);
    window.Picture1_Click();
    // The click stores the last move's twips even with no text to print.
    EXPECT_EQ(window.clickX, 150);
    EXPECT_EQ(window.clickY, 300);
    EXPECT_EQ(window.Picture1->image(), before);

    // The text prompt is answered Hello, and its title and prompt text are then checked.
    dialogs->text(QStringLiteral("Hello"));
    window.mnu_addtext_Click();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Text to be Added : "));
    // Colour 2 is red, which the pixel search below looks for.
    window.mnu_colour_Click(2); // red
    window.Picture1_Click();
    EXPECT_NE(window.Picture1->image(), before);
    const QImage printed = window.Picture1->image().toQImage();
    EXPECT_EQ(printed.pixelColor(0, 0), QColor(Qt::white)); // transparent background
    bool red = false;
    // Looks for any strongly red pixel (red over 200, green under 80) in a 70 x 40 area near the
    // text, rather than at exact glyph pixels.
    for (int y = 20; y < 60 && !red; ++y)
        for (int x = 10; x < 80 && !red; ++x)
            red = printed.pixelColor(x, y).red() > 200 && printed.pixelColor(x, y).green() < 80;
    EXPECT_TRUE(red);
    EXPECT_EQ(window.Picture1->textFont().family(), QStringLiteral("Times New Roman"));
}

// The text's cell sits at the clicked twips in every picture, whatever its size.
TEST_F(InsertTextTest, BulkRunPrintsAtTheSameTwipsOnEveryPicture)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(400, 300, QColor(200, 220, 240)), "bmp");
    picture(QStringLiteral("b.bmp"), solidImage(640, 200, QColor(200, 220, 240)), "bmp");
    chooseBulkAndLoad();
    dialogs->text(QStringLiteral("Lumaro"));
    window.mnu_addtext_Click();
    // 1530, 795 twips is pixel 102, 53, where the reference surface below also prints.
    window.Picture1_MouseMove(1530, 795);
    window.Picture1_Click();
    EXPECT_EQ(save(), QStringLiteral("Inserting text for 2 file(s) DONE."));
    // After the run, the text and the font line are cleared.
    EXPECT_TRUE(window.text.isEmpty());
    EXPECT_TRUE(window.lblfont->text().isEmpty());

    // Each output keeps its source size and carries the adt- prefix.
    for (const auto& [name, size] : {std::pair{"adt-a.bmp", QSize(400, 300)}, {"adt-b.bmp", QSize(640, 200)}}) {
        SCOPED_TRACE(name);
        const QImage output(target + QLatin1Char('/') + QLatin1String(name));
        ASSERT_EQ(output.size(), size);
        // The reference repeats the run's drawing with the same background, font, size and
        // position in twips. Any shift in where the text lands changes pixels and fails the
        // comparison.
        PictureSurface reference(QStringLiteral("reference"));
        reference.resize(size);
        reference.setAutoRedraw(true);
        reference.setBackColor(fromQColor(QColor(200, 220, 240)));
        reference.cls();
        reference.setFontName(QStringLiteral("Times New Roman"));
        reference.setFontSize(12);
        reference.currentX = 102 * 15;
        reference.currentY = 53 * 15;
        reference.print(QStringLiteral("Lumaro"));
        EXPECT_EQ(output.convertToFormat(QImage::Format_RGB32), reference.image().toQImage());
    }
}

TEST_F(InsertTextTest, LargePhotoIsSavedReducedAndSmallOneKeepsItsSize)
{
    open(1280, 900);
    picture(QStringLiteral("big.jpg"), solidImage(4000, 3000, Qt::darkGreen), "jpg");
    picture(QStringLiteral("small.jpg"), solidImage(320, 240, Qt::darkGreen), "jpg");
    chooseBulkAndLoad();
    // The 4000 x 3000 photo is bounded by the 900-pixel height: the scale is 900 / 3000 = 0.3, so
    // the width is 4000 x 0.3 = 1200.
    EXPECT_EQ(window.Picture1->size(), QSize(1200, 900));
    EXPECT_EQ(save(), QStringLiteral("Inserting text for 2 file(s) DONE."));
    // The photo is saved at the preview size, while the 320 x 240 one, already smaller than the
    // preview, keeps its own.
    EXPECT_EQ(QImage(target + QStringLiteral("/adt-big.jpg")).size(), QSize(1200, 900));
    EXPECT_EQ(QImage(target + QStringLiteral("/adt-small.jpg")).size(), QSize(320, 240));
    EXPECT_EQ(formatOf(target + QStringLiteral("/adt-big.jpg")), FIF_JPEG);
}

TEST_F(InsertTextTest, ExitIsOffDuringTheRunAndBackOnEveryWayOut)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(50, 40, Qt::gray), "bmp");
    writeText(source + QStringLiteral("/b.bmp"), "broken");
    chooseBulkAndLoad();
    bool exitOff = false, loadOff = false;
    // look records whether Exit and Load are off while a scripted dialog is showing, that is,
    // while the run is still going.
    const auto look = [&] {
        exitOff = !window.mnu_exit->isEnabled();
        loadOff = !window.mnu_load->isEnabled();
    };
    // Answered No: the run ends at once.
    dialogs->during(look).no();
    window.mnu_sav_Click();
    EXPECT_TRUE(exitOff);
    EXPECT_TRUE(loadOff);
    EXPECT_TRUE(window.mnu_exit->isEnabled());
    EXPECT_TRUE(window.mnu_load->isEnabled());

    // Through to the report.
    window.mnu_load_Click();
    dialogs->yes().during(look).ok();
    // Reset, so only this run's look can set it again.
    exitOff = false;
    window.mnu_sav_Click();
    EXPECT_TRUE(exitOff);
    EXPECT_TRUE(window.mnu_exit->isEnabled());

    // Stopped early by a validation notice.
    dialogs->ok();
    window.mnu_sav_Click();
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Please specify Source Directory!"));
    EXPECT_TRUE(window.mnu_exit->isEnabled());
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(InsertTextTest, SecondSaveAfterARunWritesThePicturesUnchanged)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(60, 40, QColor(10, 20, 30)), "bmp");
    chooseBulkAndLoad();
    dialogs->text(QStringLiteral("Mark"));
    window.mnu_addtext_Click();
    window.Picture1_MouseMove(0, 0);
    window.Picture1_Click();
    save();
    // The second load is saved with no new text or click, and its output must equal the plain
    // source, so nothing from the first run carries over.
    chooseBulkAndLoad();
    save();
    const QImage output(target + QStringLiteral("/adt-a.bmp"));
    EXPECT_EQ(output.convertToFormat(QImage::Format_RGB32),
              solidImage(60, 40, QColor(10, 20, 30)).convertToFormat(QImage::Format_RGB32));
}

TEST_F(InsertTextTest, PngAndTiffComeOutInTheirOwnFormat)
{
    open();
    picture(QStringLiteral("a.png"), solidImage(30, 20, Qt::yellow), "png");
    const QString tif = source + QStringLiteral("/b.tif");
    {
        // Qt has no TIFF writer here: write it through FreeImage.
        const QString bmp = dir.filePath(QStringLiteral("b.bmp"));
        writeImage(bmp, solidImage(30, 20, Qt::yellow), "bmp");
        FIBITMAP* bitmap = FreeImage_Load(FIF_BMP, QFile::encodeName(bmp).constData(), 0);
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(tif).constData(), 0));
        FreeImage_Unload(bitmap);
    }
    // Plain text under a PNG name, so the run must ask whether to continue past it.
    writeText(source + QStringLiteral("/c.png"), "broken png");
    chooseBulkAndLoad();
    // yes answers the continue prompt for c.png, and ok closes the report.
    dialogs->yes().ok();
    window.mnu_sav_Click();
    // The report is the last dialog, so the continue prompt is the one before it.
    EXPECT_TRUE(dialogs->calls()[dialogs->calls().size() - 2].text.endsWith(QStringLiteral("Continue?")));
    EXPECT_TRUE(dialogs->calls()[dialogs->calls().size() - 2].text.contains(QStringLiteral("c.png")));
    EXPECT_EQ(formatOf(target + QStringLiteral("/adt-a.png")), FIF_PNG);
    EXPECT_EQ(formatOf(target + QStringLiteral("/adt-b.tif")), FIF_TIFF);
    // Only the two readable pictures are written.
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);
}

} // namespace

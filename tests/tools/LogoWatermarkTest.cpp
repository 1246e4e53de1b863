#include "ActivationTracker.h"
#include "MarkedPicture.h"
#include "PictureSurface.h"
#include "Startup.h"
#include "ToolWindowFixture.h"
#include "TemporaryOutput.h"
#include "TestSupport.h"
#include "frm_WaterLogo.h"

#include <FreeImage.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

FREE_IMAGE_FORMAT formatOf(const QString& path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (QAction* a : actions)
        result << a->text();
    return result;
}

// 500 x 400, larger than the logo surface (353 x 321). Transparent (white
// underneath, so a lost alpha would show) except: white squares at (10, 10)
// and (100, 295), a grey 100 square at (10, 250), an orange block at
// (100, 100), and an opaque white frame right of x 353 and below y 321 that
// the surface cuts off.
QImage largeLogo()
{
    QImage logo(500, 400, QImage::Format_ARGB32);
    logo.fill(qRgba(255, 255, 255, 0));
    const auto block = [&logo](int left, int top, int width, int height, QRgb colour) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                logo.setPixel(x, y, colour);
    };
    block(10, 10, 50, 50, qRgb(255, 255, 255));
    block(10, 250, 50, 50, qRgb(100, 100, 100));
    block(100, 295, 50, 20, qRgb(255, 255, 255));
    block(100, 100, 100, 50, qRgb(200, 90, 0));
    block(353, 0, 147, 400, qRgb(255, 255, 255));
    block(0, 321, 500, 79, qRgb(255, 255, 255));
    return logo;
}

// What the logo surface should hold, worked out from the logo itself: its
// top-left 353 x 321 pixels, transparent ones black.
QImage markOf(const QImage& logo)
{
    QImage mark(std::min(logo.width(), 353), std::min(logo.height(), 321), QImage::Format_RGB32);
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            const QRgb p = logo.pixel(x, y);
            mark.setPixel(
                x, y, qAlpha(p) == 0 ? qRgb(0, 0, 0) : qRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    return mark;
}

// The window with probes at the graphics library's seams: whether it runs
// while the logo is loaded and once the final file is written, and under
// which token.
class WaterLogoUnderTest : public frm_WaterLogo {
public:
    using frm_WaterLogo::frm_WaterLogo;

    void postProcess(TemporaryOutput& temporary) override
    {
        temporaries << QFileInfo(temporary.path()).fileName();
        frm_WaterLogo::postProcess(temporary);
    }
    void outputWritten(const QString& finalPath) override
    {
        liveAtFinalFile << gdiplus::liveTokenCount();
        frm_WaterLogo::outputWritten(finalPath);
    }

    QList<gdiplus::Token> tokensAtBlend;
    QList<int> liveAtBlend;
    QList<int> liveAtFinalFile;
    QStringList temporaries;

protected:
    void blendMark() override
    {
        tokensAtBlend << graphicsToken;
        liveAtBlend << gdiplus::liveTokenCount();
        frm_WaterLogo::blendMark();
    }
};

class LogoWatermarkTest : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
        QDir().mkpath(dir.filePath(QStringLiteral("logos")));
        idle = gdiplus::liveTokenCount();
    }
    // Every start of the library has had its stop, whatever the test did.
    void TearDown() override { EXPECT_EQ(gdiplus::liveTokenCount(), idle); }

    void open(int clientWidth = 1280, int clientHeight = 900)
    {
        showWithClientArea(window, clientWidth, clientHeight);
    }

    QImage picture(const QString& name, const QImage& image, const char* format)
    {
        writeImage(source + QLatin1Char('/') + name, image, format);
        return image;
    }
    QString logo(const QString& name, const QImage& image)
    {
        const QString path = dir.filePath(QStringLiteral("logos/") + name);
        writeImage(path, image, "png");
        return path;
    }
    void chooseLogo(const QString& path)
    {
        dialogs->file(path);
        window.mnu_txtwtr_Click();
    }
    void chooseBulkAndLoad()
    {
        dialogs->folder(source).folder(target);
        window.mnu_bulk_Click();
        window.mnu_folder_Click();
        window.mnu_loadpic_Click();
    }
    void chooseSingleAndLoad(const QString& name)
    {
        dialogs->file(source + QLatin1Char('/') + name).folder(target);
        window.mnu_single_Click();
        window.mnu_folder_Click();
        window.mnu_loadpic_Click();
    }
    void clickAt(int x, int y)
    {
        window.Picture1_MouseMove(x, y);
        window.Picture1_Click();
    }
    // Runs Save through to its report; the report's first line.
    QString save()
    {
        dialogs->ok();
        window.mnu_sav_Click();
        return dialogs->last().text.section(QStringLiteral("\r\n"), 0, 0);
    }
    QImage output(const QString& name) const { return QImage(target + QLatin1Char('/') + name); }
    QStringList outputs(const char* pattern = "*") const
    {
        return QDir(target).entryList({ QString::fromLatin1(pattern) }, QDir::Files);
    }
    int running() const { return gdiplus::liveTokenCount() - idle; }

    int idle = 0; // live library tokens before the test
    WaterLogoUnderTest window { main };
};

TEST_F(LogoWatermarkTest, ActivationSetsCaptionsLevelZeroAndKeepsTheLogo)
{
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Add LOGO Watermark On Picture"));
    EXPECT_EQ(texts(window.menuBar()->actions()),
        (QStringList { "File Selection", "Target Directory", "Load Picture", "Transparency Level",
            "LOGO Watermark", "Save", "Exit" }));
    EXPECT_EQ(texts(window.mnu_tranparent->actions()),
        (QStringList { "0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%" }));
    EXPECT_EQ(window.mnu_levels.first()->objectName(), QStringLiteral("mnu_0"));
    EXPECT_EQ(window.mnu_levels.last()->objectName(), QStringLiteral("mnu_90"));
    EXPECT_EQ(window.lbltransparent->text(), QStringLiteral("Transparency Level : 0%"));
    EXPECT_FALSE(window.Picture1->isVisibleTo(&window));
    // The logo surface: never shown, borderless, 5295 x 4815 twips.
    EXPECT_FALSE(window.Picture2->isVisibleTo(&window));
    EXPECT_EQ(window.Picture2->borderStyle(), 0);
    EXPECT_EQ(window.Picture2->innerSize(), QSize(353, 321));
    // The label stack at 4680 twips (312 pixels).
    const std::pair<QLabel*, int> stack[] = { { window.lbltransparent, 88 },
        { window.lblfile, 128 }, { window.lbltarget, 160 }, { window.lblogo, 192 } };
    for (const auto& [label, top] : stack) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->geometry().topLeft(), QPoint(312, top));
        EXPECT_EQ(label->font().family(), QStringLiteral("Times New Roman"));
    }

    const QString logoPath = logo(QStringLiteral("logo.png"), largeLogo());
    chooseLogo(logoPath);
    window.mnu_level_Click(5);
    window.lblfile->setText(QStringLiteral("x"));
    main.language = QStringLiteral("bm");
    window.Form_Activate();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Letak LOGO Watermark Di Gambar"));
    EXPECT_EQ(texts(window.menuBar()->actions()),
        (QStringList { "Pilihan Fail", "Direktori Sasaran", "Muat Gambar", "Tahap Ketelusan",
            "LOGO Watermark", "Simpan Fail", "Keluar" }));
    EXPECT_EQ(texts(window.mnu_file->actions()), (QStringList { "Satu Fail", "Pukal" }));
    EXPECT_EQ(window.lbltransparent->text(), QStringLiteral("Tahap Ketelusan : 0%"));
    EXPECT_EQ(window.sourceConstantAlpha(), 254);
    EXPECT_TRUE(window.lblfile->text().isEmpty());
    EXPECT_EQ(window.lblogo->text(), QStringLiteral("LOGO File : ") + logoPath); // as it was
    EXPECT_EQ(window.logoPath(), logoPath);
}

TEST_F(LogoWatermarkTest, TransparencyLevels)
{
    open();
    const struct {
        int item;
        const char* label;
        int alpha;
    } levels[] = { { 0, "Transparency Level : 0%", 254 }, { 1, "Transparency Level : 10%", 230 },
        { 5, "Transparency Level : 50%", 128 }, { 7, "Transparency Level : 70%", 76 },
        { 9, "Transparency Level : 90%", 26 } };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.label);
        window.mnu_level_Click(level.item);
        EXPECT_EQ(window.lbltransparent->text(), QLatin1String(level.label));
        EXPECT_EQ(window.sourceConstantAlpha(), level.alpha);
    }
}

// The logo command's dialog, its label in both languages, and a cancelled
// choice: it keeps the logo, and the picture-file choice keeps its own file.
TEST_F(LogoWatermarkTest, LogoCommandChoosesTheFileAndShowsIt)
{
    open();
    const QString first = logo(QStringLiteral("first.png"), largeLogo());
    window.Picture2->setPicture(solidImage(10, 10, Qt::white));
    chooseLogo(first);
    EXPECT_FALSE(window.Picture2->hasPicture());
    EXPECT_EQ(dialogs->last().kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Select File"));
    EXPECT_EQ(dialogs->last().filters,
        (QStringList { "All Image Files (*.jpg; *.bmp; *.png) (*.jpg *.bmp *.png)",
            "JPEG (*.jpg) (*.jpg)", "Bitmap (*.bmp) (*.bmp)", "PNG (*.png) (*.png)" }));
    EXPECT_EQ(window.logoPath(), first);
    EXPECT_EQ(window.lblogo->text(), QStringLiteral("LOGO File : ") + first);

    main.language = QStringLiteral("bm");
    const QString photo = source + QStringLiteral("/photo.jpg");
    dialogs->file(photo);
    window.mnu_single_Click();
    chooseLogo(QString()); // cancelled
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Pilih Fail"));
    EXPECT_EQ(window.logoPath(), first);
    EXPECT_EQ(window.lblogo->text(), QStringLiteral("Fail LOGO : ") + first);
    dialogs->file(QString());
    window.mnu_single_Click(); // cancelled
    EXPECT_EQ(window.job().settings.singleFilePath, photo);
}

TEST_F(LogoWatermarkTest, PointerCaptionsOverAndOutsideThePreview)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(300, 200, Qt::white), "bmp");
    chooseLogo(logo(QStringLiteral("logo.png"), largeLogo()));
    chooseBulkAndLoad();
    window.Picture1_MouseMove(102, 53);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mouse Position (X, Y):  102,  53"));
    window.Form_MouseMove();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("  Add LOGO Watermark On Picture"));
    main.language = QStringLiteral("bm");
    window.Picture1_MouseMove(-3, 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Posisi Tetikus (X, Y): -3,  0"));
    window.Form_MouseMove();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Letak LOGO Watermark Di Gambar"));
}

// Real pointer events: the caption follows the pointer over the preview, a
// click there shows the logo at that position (the preview's own picture
// keeps none), with the library running for the click only.
TEST_F(LogoWatermarkTest, RealPointerMoveAndClickPlaceTheLogo)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(400, 300, QColor(40, 40, 40)), "bmp");
    const QImage logoImage = largeLogo();
    chooseLogo(logo(QStringLiteral("logo.png"), logoImage));
    chooseBulkAndLoad();
    ASSERT_TRUE(window.Picture1->isVisible());
    const DeviceBitmap fitted = window.Picture1->image();

    QTest::mouseMove(window.Picture1, QPoint(40, 20));
    EXPECT_EVENTUALLY_EQ(window.windowTitle(), QStringLiteral("Mouse Position (X, Y):  40,  20"));
    QTest::mouseClick(window.Picture1, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(window.markX, 40);
    EXPECT_EQ(window.markY, 20);
    EXPECT_EQ(window.liveAtBlend, QList<int> { idle + 1 });
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(window.Picture1->image(), fitted);
    const QImage expected = expectedMarked(fitted.toQImage(), markOf(logoImage), { 40, 20 }, 254);
    EXPECT_TRUE(samePicture(window.Picture1->shownImage().toQImage(), expected));
    EXPECT_TRUE(samePicture(window.Picture3->image().toQImage(), expected));

    const QPoint outside(100, 700);
    ASSERT_FALSE(window.Picture1->geometry().contains(outside));
    QTest::mouseMove(&window.client(), outside);
    EXPECT_EVENTUALLY_EQ(window.windowTitle(), QStringLiteral("  Add LOGO Watermark On Picture"));
}

// At "0%" (254): white over 128 gives 255 and over black 254, 100 over 100
// gives 199 or 200, transparent parts change nothing, and the logo is cut to
// 353 x 321.
TEST_F(LogoWatermarkTest, ZeroPercentAddsTheVisibleLogoCutToTheSurface)
{
    open();
    QImage bands(600, 450, QImage::Format_RGB32); // 128, then 100 from row 200, black from 300
    for (int y = 0; y < bands.height(); ++y) {
        const int grey = y < 200 ? 128 : y < 300 ? 100 : 0;
        for (int x = 0; x < bands.width(); ++x)
            bands.setPixel(x, y, qRgb(grey, grey, grey));
    }
    const QImage photo = picture(QStringLiteral("photo.bmp"), bands, "bmp");
    const QImage logoImage = largeLogo();
    chooseLogo(logo(QStringLiteral("logo.png"), logoImage));
    chooseSingleAndLoad(QStringLiteral("photo.bmp"));
    clickAt(20, 10);
    EXPECT_EQ(window.Picture2->image().size(), QSize(353, 321));
    EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 1 file(s) DONE."));

    const QImage saved = output(QStringLiteral("awlo-photo.bmp"));
    EXPECT_EQ(QColor(saved.pixel(30, 20)), QColor(255, 255, 255)); // white over 128
    EXPECT_EQ(QColor(saved.pixel(120, 305)), QColor(254, 254, 254)); // white over black
    const int hundredOverHundred = qRed(saved.pixel(30, 260));
    EXPECT_TRUE(hundredOverHundred == 199 || hundredOverHundred == 200) << hundredOverHundred;
    EXPECT_EQ(QColor(saved.pixel(220, 210)), QColor(100, 100, 100)); // under a transparent part
    EXPECT_EQ(QColor(saved.pixel(20 + 353, 50)), QColor(128, 128, 128)); // right of the cut
    EXPECT_EQ(QColor(saved.pixel(50, 10 + 321)), QColor(0, 0, 0)); // below it
    EXPECT_TRUE(samePicture(saved, expectedMarked(photo, markOf(logoImage), { 20, 10 }, 254)));
}

// scan.jpg in single mode: temporary adwl-scan.jpg, final awlo-scan.jpg in
// JPEG, nothing else left; the report in both languages; the labels emptied,
// the source emptied, the logo, level and mark kept.
TEST_F(LogoWatermarkTest, SingleScanJpgGivesAwloScanJpgOnly)
{
    open();
    picture(QStringLiteral("scan.jpg"), solidImage(320, 240, Qt::darkGreen), "jpg");
    const QString logoPath
        = logo(QStringLiteral("logo.png"), solidImage(30, 20, QColor(90, 90, 90)));
    chooseLogo(logoPath);
    window.mnu_level_Click(3);
    const struct {
        const char* language;
        const char* firstLine;
    } runs[] = { { "eng", "Adding text watermark for 1 file(s) DONE." },
        { "bm", "Letak teks watermark untuk 1 file(s) SELESAI." } };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.language);
        main.language = QString::fromLatin1(run.language);
        chooseSingleAndLoad(QStringLiteral("scan.jpg"));
        clickAt(7, 9);
        EXPECT_EQ(save(), QLatin1String(run.firstLine));
        EXPECT_EQ(dialogs->last().title, QStringLiteral("LOGO Watermark"));
        EXPECT_EQ(window.temporaries.last(), QStringLiteral("adwl-scan.jpg"));
        EXPECT_EQ(outputs(), QStringList { "awlo-scan.jpg" });
        EXPECT_EQ(formatOf(target + QStringLiteral("/awlo-scan.jpg")), FIF_JPEG);
        for (QLabel* label :
            { window.lbltransparent, window.lblogo, window.lblfile, window.lbltarget })
            EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
        EXPECT_TRUE(window.job().settings.singleFilePath.isEmpty());
        EXPECT_EQ(window.logoPath(), logoPath);
        EXPECT_EQ(window.transparencyLevel, QStringLiteral("30%"));
        EXPECT_EQ(window.markX, 7);
        EXPECT_EQ(window.markY, 9);
    }
}

// A logo chosen between runs is what the next run adds; nothing else about
// the logo has to be done.
TEST_F(LogoWatermarkTest, ANewLogoIsUsedByTheNextRun)
{
    open();
    const QImage photo
        = picture(QStringLiteral("a.bmp"), solidImage(200, 100, QColor(30, 60, 90)), "bmp");
    const QImage white = solidImage(20, 10, Qt::white);
    const QImage red = solidImage(25, 15, QColor(200, 0, 0));
    chooseLogo(logo(QStringLiteral("white.png"), white));
    chooseSingleAndLoad(QStringLiteral("a.bmp"));
    save(); // no click: the mark sits at (0, 0)
    EXPECT_TRUE(
        samePicture(output(QStringLiteral("awlo-a.bmp")), expectedMarked(photo, white, {}, 254)));

    chooseLogo(logo(QStringLiteral("red.png"), red));
    chooseSingleAndLoad(QStringLiteral("a.bmp"));
    save();
    EXPECT_TRUE(
        samePicture(output(QStringLiteral("awlo-a.bmp")), expectedMarked(photo, red, {}, 254)));
}

// A logo that cannot be loaded on a click: the loader's description in a
// plain "Error" box, the preview as it was, the library stopped, and the
// window goes on.
TEST_F(LogoWatermarkTest, AnUnreadableLogoOnAClickIsShownAndTheWindowGoesOn)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(400, 300, QColor(40, 40, 40)), "bmp");
    const QImage logoImage = largeLogo();
    const QString logoPath = logo(QStringLiteral("logo.png"), logoImage);
    chooseLogo(logoPath);
    chooseBulkAndLoad();
    const DeviceBitmap before = window.Picture1->shownImage();

    writeText(logoPath, "not a picture");
    for (const char* language : { "eng", "bm" }) {
        SCOPED_TRACE(language);
        main.language = QString::fromLatin1(language);
        dialogs->ok();
        clickAt(10, 10);
        EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
        EXPECT_EQ(dialogs->last().text, QStringLiteral("Error loading picture ") + logoPath);
        EXPECT_EQ(running(), 0);
        EXPECT_EQ(window.Picture1->shownImage(), before);
    }

    writeImage(logoPath, logoImage, "png");
    clickAt(10, 10);
    EXPECT_TRUE(samePicture(window.Picture1->shownImage().toQImage(),
        expectedMarked(before.toQImage(), markOf(logoImage), { 10, 10 }, 254)));
}

// A logo that cannot be loaded during a run asks "Continue?" with the
// loader's description for every picture: Yes goes on and reports, No stops
// without a report. No temporary file stays, the library is stopped.
TEST_F(LogoWatermarkTest, AnUnreadableLogoDuringARunAsksToContinue)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(60, 40, Qt::gray), "bmp");
    picture(QStringLiteral("b.bmp"), solidImage(60, 40, Qt::gray), "bmp");
    const QString logoPath = logo(QStringLiteral("logo.png"), largeLogo());
    const QString question
        = QStringLiteral("Error loading picture ") + logoPath + QStringLiteral("\nContinue?");
    chooseLogo(logoPath);
    chooseBulkAndLoad();
    QFile::remove(logoPath);

    dialogs->no();
    window.mnu_sav_Click();
    EXPECT_EQ(dialogs->last().text, question);
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs->last().buttons, MessageButtons::YesNo);
    EXPECT_EQ(window.job().settings.bulkFolder, source); // nothing emptied
    EXPECT_EQ(running(), 0);

    window.mnu_loadpic_Click();
    dialogs->yes().yes();
    EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 0 file(s) DONE."));
    const QList<ScriptedDialogs::Call>& calls = dialogs->calls();
    EXPECT_EQ(calls[calls.size() - 3].text, question);
    EXPECT_EQ(calls[calls.size() - 2].text, question);
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_EQ(running(), 0);
}

// For every picture of a run the library is started before the logo is
// loaded and stays until the final file is written; a picture that cannot
// be decoded gives it back before the question about it.
TEST_F(LogoWatermarkTest, TheLibraryRunsForEachPictureOnly)
{
    open();
    picture(QStringLiteral("a.bmp"), solidImage(60, 40, Qt::gray), "bmp");
    writeText(source + QStringLiteral("/b.jpg"), "not a picture");
    picture(QStringLiteral("c.bmp"), solidImage(60, 40, Qt::gray), "bmp");
    chooseLogo(logo(QStringLiteral("logo.png"), largeLogo()));
    chooseBulkAndLoad();
    int runningAtQuestion = -1;
    dialogs->during([&] { runningAtQuestion = running(); }).yes();
    EXPECT_EQ(save(), QStringLiteral("Adding text watermark for 2 file(s) DONE."));
    EXPECT_TRUE(
        dialogs->calls()[dialogs->calls().size() - 2].text.contains(QStringLiteral("b.jpg")));
    EXPECT_EQ(runningAtQuestion, 0);
    EXPECT_EQ(window.liveAtBlend, (QList<int> { idle + 1, idle + 1 }));
    EXPECT_EQ(window.liveAtFinalFile, (QList<int> { idle + 1, idle + 1 }));
    ASSERT_EQ(window.tokensAtBlend.size(), 2);
    EXPECT_NE(window.tokensAtBlend[0], window.tokensAtBlend[1]); // one start per picture
    EXPECT_EQ(outputs(), (QStringList { "awlo-a.bmp", "awlo-c.bmp" }));
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(window.graphicsToken, 0u);
}

struct Notice {
    const char* title;
    const char* text;
};

struct ValidationCase {
    const char* language;
    bool run; // the run, or Load Picture
    Notice noFile, noFolder, noTarget, noLogo;
};

class LogoWatermarkValidationTest : public LogoWatermarkTest,
                                    public ::testing::WithParamInterface<ValidationCase> { };

// The checks of Load Picture and of the run, in their order, through the
// window's commands; the logo check comes last.
TEST_P(LogoWatermarkValidationTest, ChecksInOrderWithTheStepsTexts)
{
    const ValidationCase& c = GetParam();
    open();
    main.language = QString::fromLatin1(c.language);
    picture(QStringLiteral("a.bmp"), solidImage(60, 40, Qt::gray), "bmp");
    const auto expectNotice = [&](const Notice& expected) {
        dialogs->ok();
        c.run ? window.mnu_sav_Click() : window.mnu_loadpic_Click();
        EXPECT_EQ(dialogs->last().title, QString::fromUtf8(expected.title));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(expected.text));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
    };
    expectNotice(c.noFile);
    dialogs->folder(QString());
    window.mnu_bulk_Click();
    expectNotice(c.noFolder);
    dialogs->folder(source);
    window.mnu_bulk_Click();
    expectNotice(c.noTarget);
    dialogs->folder(target);
    window.mnu_folder_Click();
    expectNotice(c.noLogo);

    chooseLogo(logo(QStringLiteral("logo.png"), largeLogo()));
    if (c.run) {
        dialogs->ok(); // the report: no Load Picture yet, so no file
        window.mnu_sav_Click();
        EXPECT_EQ(dialogs->last().title, QStringLiteral("LOGO Watermark"));
    } else {
        window.mnu_loadpic_Click();
        EXPECT_TRUE(window.Picture1->hasPicture());
    }
}

INSTANTIATE_TEST_SUITE_P(StepsAndLanguages, LogoWatermarkValidationTest,
    ::testing::Values(ValidationCase { "eng", false,
                          { "Lumaro: Invalid File", "Please specify your picture file!" },
                          { "Lumaro: Invalid Folder", "Please specify Source Folder!" },
                          { "Lumaro: Invalid Folder", "Please specify Target Folder!" },
                          { "Lumaro: Invalid File", "Please specify LOGO file!" } },
        ValidationCase { "eng", true,
            { "Lumaro: Invalid Path", "Please specify your picture file!" },
            { "Lumaro: Invalid Path", "Please specify Source Directory!" },
            { "Lumaro: Invalid Path", "Please specify Target Directory!" },
            { "Lumaro: Invalid Path", "Please specify LOGO file!" } },
        ValidationCase { "bm", false,
            { "Lumaro: Fail Tidak Sah", "Sila nyatakan fail gambar anda!" },
            { "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sumber!" },
            { "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sasaran" },
            { "Lumaro: Fail Tidak Sah", "Sila nyatkan fail LOGO!" } },
        ValidationCase { "bm", true,
            { "Lumaro: Fail Tidak Sah", "Sila nyatakan fail gambar anda!" },
            { "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sumber!" },
            { "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sasaran" },
            { "Lumaro: Fail Tidak Sah", "Sila nyatakan fail LOGO!" } }));

} // namespace

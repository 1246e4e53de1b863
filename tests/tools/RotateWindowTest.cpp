/*
 * Drives the Rotate window end to end, through its menu handlers and through real mouse events.
 * Pictures are written into the fixture's source folder, scripted dialogs answer each folder, file
 * and message prompt in the order the answers are queued, and the tests check the written files,
 * report text, labels and previews. ObservedPusing copies both work surfaces inside postProcess,
 * so a test can compare the turned work copy with QImage's own rotation. A separate suite repeats
 * one run at every display depth, with its own home, dialogs and main window.
 */
#include "ActivationTracker.h"
#include "BusyPointer.h"
#include "PictureSurface.h"
#include "Screen.h"
#include "ToolWindowFixture.h"
#include "TemporaryOutput.h"
#include "TestSupport.h"
#include "frm_Pusing.h"

#include <FreeImage.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <memory>

namespace {

FREE_IMAGE_FORMAT formatOf(const QString& path)
{
    // FreeImage identifies the format from the file's content rather than its extension, so an
    // output written in the wrong format under the right name is caught.
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

// QtTest's QTRY_ and QVERIFY macros do not report to GoogleTest (a failed one
// only returns from the test), so waits are asserted through this.
template <typename Condition>
::testing::AssertionResult eventually(Condition condition)
{
    // qWaitFor keeps processing events until the condition holds or 5000 ms pass.
    if (QTest::qWaitFor(condition, 5000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not so within 5 s";
}

QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage turned(const QImage& image, int degrees)
{
    // QImage's own rotation is the independent reference; a positive angle turns clockwise on
    // screen because Qt's y axis points down.
    return rgb32(image).transformed(QTransform().rotate(degrees));
}

// Four quadrants of colours every display depth keeps exactly.
QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? (y < height / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                                               : (y < height / 2 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
    return image;
}

// The Rotate window, keeping the work pictures as they were just before
// the doubling of each run's last picture.
class ObservedPusing : public frm_Pusing {
public:
    using frm_Pusing::frm_Pusing;
    void postProcess(TemporaryOutput& temporary) override
    {
        // The copies are taken before the base postProcess runs, and copy() makes deep copies, so
        // later drawing on the surfaces cannot change what the test compares.
        workCopy = Picture3->image().toQImage().copy();
        turnedWorkCopy = Picture4->image().toQImage().copy();
        // doubled is true when either shrink flag is set; the output-size test expects it exactly
        // for the pictures that end up doubled.
        doubled = widthShrunk || heightShrunk;
        frm_Pusing::postProcess(temporary);
    }
    QImage workCopy;
    QImage turnedWorkCopy;
    bool doubled = false;
};

class RotateWindowTest : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
        // The window is created after ToolWindowFixture::SetUp and is owned by the fixture, so
        // each test gets a fresh window.
        window = std::make_unique<ObservedPusing>(main);
    }

    void open(int clientWidth = 1280, int clientHeight = 900)
    {
        showWithClientArea(*window, clientWidth, clientHeight);
    }

    QString picture(const QString& name, const QImage& image, const char* format)
    {
        // Writes into the source folder and returns the full path, which the single-file tests
        // hand to the file dialog.
        const QString path = source + QLatin1Char('/') + name;
        writeImage(path, image, format);
        return path;
    }

    void chooseBulkAndLoad()
    {
        // The two queued folder answers are used in click order: the first by Bulk for the source,
        // the second by the target command.
        dialogs->folder(source).folder(target);
        window->mnu_bulk_Click();
        window->mnu_folder_Click();
        window->mnu_loadpic_Click();
    }

    void chooseSingleAndLoad(const QString& path)
    {
        // The file answer goes to Single and the folder answer to the target command, in that
        // order.
        dialogs->file(path).folder(target);
        window->mnu_single_Click();
        window->mnu_folder_Click();
        window->mnu_loadpic_Click();
    }

    // Runs +90 (or -90) through to the report; its first line.
    QString rotate(bool clockwise = true)
    {
        // The OK is queued first because the run ends with its report box; the first
        // CRLF-separated line of that report is returned.
        dialogs->ok();
        if (clockwise)
            window->mnu_90pos_Click();
        else
            window->mnu_90neg_Click();
        return dialogs->last().text.section(QStringLiteral("\r\n"), 0, 0);
    }

    QString output(const QString& name) const { return target + QLatin1Char('/') + name; }
    QStringList temporaryFiles() const
    {
        // rotx- is the prefix of the run's temporary files, as the unwritable-target test shows
        // with rotx-a.jpg; none may remain after a run.
        return QDir(target).entryList({QStringLiteral("rotx-*")}, QDir::Files);
    }

    std::unique_ptr<ObservedPusing> window;
};

TEST_F(RotateWindowTest, ActivationSetsCaptionsInBothLanguagesAndHidesThePreview)
{
    // Before the window is shown, the title lacks the angle suffix that activation adds.
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Rotate Picture"));
    EXPECT_EQ(window->mnu_sav->title(), QStringLiteral("&Rotate && Save"));
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Rotate Picture (+90 Deg / -90 Deg)"));
    QStringList bar;
    for (QAction* a : window->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"File Selection", "Target Directory", "Load Picture",
                                "Rotate && Save", "Exit"}));
    // "&&" is shown as one ampersand.
    EXPECT_EQ(window->mnu_sav->menuAction()->iconText(), QStringLiteral("Rotate & Save"));
    EXPECT_EQ(window->mnu_90pos->text(), QStringLiteral("+ 90 Degree"));
    EXPECT_EQ(window->mnu_90neg->text(), QStringLiteral("- 90 Degree"));
    EXPECT_EQ(window->mnu_single->text(), QStringLiteral("Single"));
    // Activation hides the preview even though nothing has been loaded.
    EXPECT_FALSE(window->Picture1->isVisibleTo(window.get()));

    main.language = QStringLiteral("bm");
    // Showing the preview first checks that a later activation, this time in bm, hides it again.
    window->Picture1->show();
    window->Form_Activate();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Ubah Posisi Gambar (+90 Deg / -90 Deg)"));
    EXPECT_EQ(window->mnu_file->title(), QStringLiteral("Pilihan Fail"));
    EXPECT_EQ(window->mnu_bulk->text(), QStringLiteral("Pukal"));
    EXPECT_EQ(window->mnu_folder->text(), QStringLiteral("Direktori Sasaran"));
    EXPECT_EQ(window->mnu_loadpic->text(), QStringLiteral("Muat Gambar"));
    EXPECT_EQ(window->mnu_sav->menuAction()->iconText(), QStringLiteral("Ubah Poisi & Simpan"));
    EXPECT_EQ(window->mnu_exit->text(), QStringLiteral("Keluar"));
    EXPECT_EQ(window->mnu_90pos->text(), QStringLiteral("+ 90 Degree"));
    EXPECT_FALSE(window->Picture1->isVisibleTo(window.get()));
}

// Real pointer events: a move over the window's background puts the caption
// back, in the language of the moment.
TEST_F(RotateWindowTest, RealPointerMoveOverTheBackgroundSetsTheCaption)
{
    open();
    // x grows by 20 on each pass, so every move goes to a new position and is not taken as no
    // movement.
    int x = 40;
    for (const char* language : {"bm", "eng"}) {
        SCOPED_TRACE(language);
        main.language = QString::fromLatin1(language);
        const QString caption = QString::fromLatin1(main.language == QLatin1String("bm")
                                                        ? " Ubah Posisi Gambar (+90 Deg / -90 Deg)"
                                                        : " Rotate Picture (+90 Deg / -90 Deg)");
        // The title is set to something else first, so only the pointer move can bring the caption
        // back.
        window->setWindowTitle(QStringLiteral("something else"));
        QTest::mouseMove(&window->client(), QPoint(x += 20, 600));
        EXPECT_TRUE(eventually([&] { return window->windowTitle() == caption; }))
            << window->windowTitle().toStdString();
    }
}

// Real mouse clicks through the menu bar: "Rotate & Save", then "+ 90 Degree".
TEST_F(RotateWindowTest, PlusNinetyChosenThroughTheMenuBarRunsTheJob)
{
    open();
    const QImage source1 = quadrants(60, 40);
    picture(QStringLiteral("a.bmp"), source1, "bmp");
    chooseBulkAndLoad();

    QMenuBar* bar = window->menuBar();
    // Clicking the centre of the Rotate & Save entry in the bar opens its menu; the wait makes
    // sure the menu is up before the +90 entry is clicked.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(window->mnu_sav->menuAction()).center());
    ASSERT_TRUE(eventually([&] { return window->mnu_sav->isVisible(); }));
    dialogs->ok(); // the report
    QTest::mouseClick(window->mnu_sav, Qt::LeftButton, {},
                      window->mnu_sav->actionGeometry(window->mnu_90pos).center());
    // pending() reaching 0 means every queued answer, including the report's OK, has been used, so
    // the run is over.
    ASSERT_TRUE(eventually([&] { return dialogs->pending() == 0; }));
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Rotate Picture"));
    EXPECT_EQ(dialogs->last().text.section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("Rotate 1 Picture file(s) DONE."));
    EXPECT_EQ(rgb32(QImage(output(QStringLiteral("rot-a.bmp")))), turned(source1, 90));
}

TEST_F(RotateWindowTest, SingleAndTargetShowTheirLabelsAndLoadPictureHidesThem)
{
    open();
    const QString path = picture(QStringLiteral("a.bmp"), quadrants(20, 10), "bmp");
    dialogs->folder(source);
    window->mnu_bulk_Click();
    EXPECT_EQ(window->lblfile->text(), QStringLiteral("Bulk File Directory : ") + source + QLatin1Char('/'));
    EXPECT_FALSE(window->lblfile->isVisible()) << "the bulk choice only rewrites the label";

    main.language = QStringLiteral("bm");
    dialogs->file(path).folder(target);
    window->mnu_single_Click();
    // Single shows the file label, with the bm prefix, while the target label stays hidden until
    // the target command runs.
    EXPECT_EQ(window->lblfile->text(), QStringLiteral("Fail : ") + path);
    EXPECT_TRUE(window->lblfile->isVisible());
    EXPECT_FALSE(window->lbltarget->isVisible());
    window->mnu_folder_Click();
    EXPECT_EQ(window->lbltarget->text(), QStringLiteral("Direktori Sasaran : ") + target + QLatin1Char('/'));
    EXPECT_TRUE(window->lbltarget->isVisible());
    EXPECT_EQ(window->lblfile->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(window->lbltarget->geometry(), QRect(144, 192, 697, 25));

    window->mnu_loadpic_Click();
    EXPECT_FALSE(window->lblfile->isVisible());
    EXPECT_FALSE(window->lbltarget->isVisible());
    // The preview must be visible before its centring is checked: a 1280 x 900 client area has its
    // centre at (640, 450), so a 20 x 10 picture starts at (630, 445).
    ASSERT_TRUE(window->Picture1->isVisible());
    // The preview is centred in the window's client area.
    EXPECT_EQ(window->Picture1->geometry(), QRect(640 - 10, 450 - 5, 20, 10));
}

TEST_F(RotateWindowTest, ValidationNoticesOfLoadPictureAndOfTheRun)
{
    struct Case {
        const char* language;
        bool run;
        JobMode mode;
        bool source; // file or folder chosen
        const char* title;
        const char* text;
    };
    // run chooses the command: true runs -90 and false runs Load Picture. The settings are set
    // directly without dialogs, and the target folder is always empty.
    const Case cases[] = {
        {"eng", false, JobMode::Single, false, "Lumaro: Invalid File", "Please specify your picture file!"},
        {"eng", false, JobMode::Bulk, false, "Lumaro: Invalid Folder", "Please specify Source Folder!"},
        {"eng", false, JobMode::Bulk, true, "Lumaro: Invalid Folder", "Please specify Target Folder!"},
        {"eng", true, JobMode::Single, false, "Lumaro: Invalid Path", "Please specify your picture file!"},
        {"eng", true, JobMode::Bulk, false, "Lumaro: Invalid Path", "Please specify Source Directory!"},
        {"eng", true, JobMode::Single, true, "Lumaro: Invalid Path", "Please specify Target Directory!"},
        {"bm", false, JobMode::Single, false, "Lumaro: Fail Tidak Sah", "Sila nyatakan fail gambar anda!"},
        {"bm", true, JobMode::Bulk, false, "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sumber!"},
        {"bm", false, JobMode::Bulk, true, "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sasaran"},
        {"bm", true, JobMode::Single, true, "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sasaran"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.run ? " run: " : " Load Picture: ") + c.text);
        main.language = QString::fromLatin1(c.language);
        JobSettings& settings = window->job().settings;
        settings.mode = c.mode;
        settings.singleFilePath = c.source ? source + QStringLiteral("/a.jpg") : QString();
        settings.bulkFolder = c.source ? source : QString();
        settings.targetFolder.clear();
        // One OK is queued per case for its single notice; the count check at the end shows that
        // no command opened a second box.
        dialogs->ok();
        if (c.run)
            window->mnu_90neg_Click();
        else
            window->mnu_loadpic_Click();
        EXPECT_EQ(dialogs->last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
    }
    EXPECT_EQ(dialogs->calls().size(), qsizetype(std::size(cases))) << "each check ends its command";
}

// What size the written file has: a picture that fits the preview box keeps
// its size; a larger one is fitted into the work box, turned and doubled.
TEST_F(RotateWindowTest, OutputSizeFollowsTheWorkAndPreviewBoxes)
{
    struct Case {
        QSize size;
        const char* name;
        const char* format;
        QSize written;
        bool doubled;
    };
    // Worked sizes: 400 x 300 fits the preview and is only turned, to 300 x 400. 800 x 600 is
    // turned to 600 x 800 and doubled to 1200 x 1600. 4000 x 3000 is fitted to a work copy of
    // about 1067 x 800, then turned and doubled to 1600 by 2133 1/3.
    const Case cases[] = {
        {{400, 300}, "small.bmp", "bmp", {300, 400}, false},
        {{800, 600}, "medium.bmp", "bmp", {1200, 1600}, true},
        {{4000, 3000}, "large.jpg", "jpg", {1600, 2134}, true}, // 2133 1/3 before rounding
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = quadrants(c.size.width(), c.size.height());
        chooseSingleAndLoad(picture(QLatin1String(c.name), image, c.format));
        EXPECT_EQ(rotate(), QStringLiteral("Rotate 1 Picture file(s) DONE."));
        const QImage written(output(QStringLiteral("rot-") + QLatin1String(c.name)));
        // A tolerance of one pixel covers the rounding of the scaled sizes.
        EXPECT_NEAR(written.width(), c.written.width(), 1);
        EXPECT_NEAR(written.height(), c.written.height(), 1);
        EXPECT_EQ(window->doubled, c.doubled);
        if (!c.doubled) { // nothing was scaled: the file is the picture turned
            EXPECT_EQ(rgb32(written), turned(image, 90));
        }
        EXPECT_TRUE(temporaryFiles().isEmpty());
    }
}

TEST_F(RotateWindowTest, BulkRunWritesEachInItsFormatAndReportsTheInvalidName)
{
    open();
    const QImage a = quadrants(60, 40);
    const QImage c = quadrants(30, 50);
    picture(QStringLiteral("a.jpg"), a, "jpg");
    writeText(source + QStringLiteral("/b.txt"), "not a picture");
    picture(QStringLiteral("c.bmp"), c, "bmp");
    chooseBulkAndLoad();
    dialogs->ok();
    window->mnu_90neg_Click();

    // The report pads its parts with lines of 28 and 35 spaces.
    const QString blanks28(28, QLatin1Char(' '));
    const QString blanks35(35, QLatin1Char(' '));
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Rotate Picture"));
    EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
    // b.txt is refused by its name and listed as invalid, yet the count of 3 includes it.
    EXPECT_EQ(dialogs->last().text,
              QStringLiteral("Rotate 3 Picture file(s) DONE.\r\n") + blanks28
                  + QStringLiteral("\r\nBelow are the invalid file format:-\r\n"
                                   "---------------------------------  \r\n")
                  + blanks35 + QStringLiteral("\r\nb.txt ; \r\n") + blanks35
                  + QStringLiteral("\r\nTotal invalid file(s) : 1"));
    EXPECT_EQ(formatOf(output(QStringLiteral("rot-a.jpg"))), FIF_JPEG);
    EXPECT_EQ(formatOf(output(QStringLiteral("rot-c.bmp"))), FIF_BMP);
    // The JPEG output is checked by size only, since JPEG does not keep colours exactly; the BMP
    // is compared pixel for pixel.
    EXPECT_EQ(QImage(output(QStringLiteral("rot-a.jpg"))).size(), QSize(40, 60));
    EXPECT_EQ(rgb32(QImage(output(QStringLiteral("rot-c.bmp")))), turned(c, -90));
    EXPECT_TRUE(temporaryFiles().isEmpty());
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 2);

    // The last turned preview stays; the source preview is hidden and empty.
    EXPECT_FALSE(window->Picture1->isVisible());
    EXPECT_FALSE(window->Picture1->hasPicture());
    ASSERT_TRUE(window->Picture2->isVisible());
    EXPECT_EQ(window->Picture2->image().toQImage(), turned(c, -90));
    // The 30 x 50 source, turned to 50 x 30, is centred in the 1280 x 900 client area, starting at
    // (615, 435).
    EXPECT_EQ(window->Picture2->geometry(), QRect(640 - 25, 450 - 15, 50, 30));
    EXPECT_TRUE(window->lblfile->text().isEmpty());
    EXPECT_TRUE(window->lbltarget->text().isEmpty());
    // A bulk run forgets the source folder but keeps the target for the next run.
    EXPECT_TRUE(window->job().settings.bulkFolder.isEmpty());
    EXPECT_EQ(window->job().settings.targetFolder, target);
}

TEST_F(RotateWindowTest, UpperCaseJpgIsAcceptedAndWrittenAsLowerCaseJpeg)
{
    open();
    chooseSingleAndLoad(picture(QStringLiteral("photo.JPG"), quadrants(64, 48), "jpg"));
    EXPECT_EQ(rotate(), QStringLiteral("Rotate 1 Picture file(s) DONE."));
    // Exactly one file is written, and its extension is lower-cased.
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{QStringLiteral("rot-photo.jpg")});
    EXPECT_EQ(formatOf(output(QStringLiteral("rot-photo.jpg"))), FIF_JPEG);
}

TEST_F(RotateWindowTest, RotateWithoutLoadPictureReportsNoFileAndNone)
{
    open();
    picture(QStringLiteral("a.bmp"), quadrants(20, 10), "bmp");
    dialogs->folder(source).folder(target);
    window->mnu_bulk_Click();
    window->mnu_folder_Click();
    dialogs->ok();
    // Without Load Picture the run finds no files: the report says 0, lists None, counts 0
    // invalid, and nothing is written.
    window->mnu_90pos_Click();
    const QStringList lines = dialogs->last().text.split(QStringLiteral("\r\n"));
    // The eight lines are the count, a spacer, the heading, the dashes, a spacer, the list, a
    // spacer and the total.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("Rotate 0 Picture file(s) DONE."));
    EXPECT_EQ(lines[5], QStringLiteral("None"));
    EXPECT_EQ(lines[7], QStringLiteral("Total invalid file(s) : 0"));
    EXPECT_TRUE(QDir(target).entryList(QDir::Files).isEmpty());
}

TEST_F(RotateWindowTest, DamagedPictureAsksToContinue)
{
    open();
    picture(QStringLiteral("a.bmp"), quadrants(20, 10), "bmp");
    writeText(source + QStringLiteral("/b.jpg"), "\xFF\xD8\xFF broken");
    picture(QStringLiteral("c.bmp"), quadrants(20, 10), "bmp");

    // Yes: the damaged file is skipped and not counted.
    chooseBulkAndLoad();
    // yes() answers the Continue? question for b.jpg and ok() answers the report that follows, so
    // the question is the second-to-last call.
    dialogs->yes().ok();
    window->mnu_90pos_Click();
    const auto& calls = dialogs->calls();
    const auto& question = calls[calls.size() - 2];
    EXPECT_EQ(question.title, QStringLiteral("Error"));
    EXPECT_TRUE(question.text.contains(QStringLiteral("b.jpg")));
    EXPECT_TRUE(question.text.endsWith(QStringLiteral("\nContinue?")));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(calls.last().text.startsWith(QStringLiteral("Rotate 2 Picture file(s) DONE.")));
    EXPECT_EQ(QDir(target).entryList(QDir::Files),
              (QStringList{QStringLiteral("rot-a.bmp"), QStringLiteral("rot-c.bmp")}));

    // No: the run stops at once, without a report; the source stays chosen.
    QFile::remove(output(QStringLiteral("rot-c.bmp")));
    // rot-c.bmp was removed just before, so its absence after the No run shows the run stopped
    // before writing c.bmp.
    chooseBulkAndLoad();
    const qsizetype before = dialogs->calls().size();
    dialogs->no();
    window->mnu_90pos_Click();
    // Only the question was shown; no report follows a No.
    EXPECT_EQ(dialogs->calls().size(), before + 1);
    EXPECT_FALSE(window->Picture1->hasPicture());
    EXPECT_EQ(window->job().settings.bulkFolder, source);
    EXPECT_FALSE(QFile::exists(output(QStringLiteral("rot-c.bmp"))));
    EXPECT_TRUE(temporaryFiles().isEmpty());
    // The busy pointer must be released even when the run stops early.
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(RotateWindowTest, UnwritableTargetAsksToContinue)
{
    open();
    chooseSingleAndLoad(picture(QStringLiteral("a.bmp"), quadrants(20, 10), "bmp"));
    QDir(target).removeRecursively(); // gone after it was chosen
    dialogs->yes().ok();
    window->mnu_90pos_Click();
    const auto& calls = dialogs->calls();
    // The question names the temporary rotx-a.jpg, which has a .jpg extension even for the a.bmp
    // source; after the Yes, the report counts 0.
    EXPECT_TRUE(calls[calls.size() - 2].text.contains(QStringLiteral("rotx-a.jpg")));
    EXPECT_TRUE(calls.last().text.startsWith(QStringLiteral("Rotate 0 Picture file(s) DONE.")));
}

TEST_F(RotateWindowTest, BackgroundPictureIsPaintedOverTheClientArea)
{
    // The background is read from bg/rotate.jpg in the temporary home, so it must be written
    // before the window opens.
    writeImage(home.file(QStringLiteral("bg/rotate.jpg")), solidImage(64, 48, QColor(200, 40, 40)), "jpg");
    open(800, 600);
    const QColor painted = QColor::fromRgb(window->client().image().toQImage().pixel(400, 300));
    // A tolerance of 6 per channel covers the JPEG encoding of the solid colour.
    EXPECT_NEAR(painted.red(), 200, 6);
    EXPECT_NEAR(painted.green(), 40, 6);
    EXPECT_NEAR(painted.blue(), 40, 6);
}

// The rotation against an independent reference, on a camera photo: the
// turned work copy is the work copy turned by QImage, pixel for pixel.
TEST_F(RotateWindowTest, PhotoIsTurnedExactlyAsQImageTurnsIt)
{
    const QString photo = QStringLiteral("/usr/share/backgrounds/aitzgorri_by_Aitzol_Berasategi.jpg");
    if (!QFile::exists(photo))
        GTEST_SKIP() << "the photo comes with lomiri-wallpapers-16.04 (scripts/setup.sh --tests)";
    open();
    const QString path = source + QStringLiteral("/photo.jpg");
    ASSERT_TRUE(QFile::copy(photo, path));
    for (const int degrees : {90, -90}) {
        SCOPED_TRACE(degrees);
        chooseSingleAndLoad(path);
        rotate(degrees == 90);
        ASSERT_FALSE(window->workCopy.isNull());
        // Both turns start from the same 1067 x 710 work copy; turned it is 710 x 1067, and
        // doubled it is written as 1420 x 2134.
        EXPECT_EQ(window->workCopy.size(), QSize(1067, 710));
        EXPECT_TRUE(window->doubled);
        // Equality is exact: the turn may not resample or shift any pixel.
        EXPECT_EQ(window->turnedWorkCopy, turned(window->workCopy, degrees));
        EXPECT_EQ(QImage(output(QStringLiteral("rot-photo.jpg"))).size(), QSize(1420, 2134));
    }
}

// The whole window at every display depth: the written file is the picture
// turned, whatever format the surfaces keep their pixels in.
class RotateWindowDepthTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Screen::pin(96, 96, 1920, 1080, GetParam()); }
    void TearDown() override { Screen::pin(96, 96, 1920, 1080, 32); }
};

TEST_P(RotateWindowDepthTest, WrittenFileIsThePictureTurned)
{
    // This suite does not use the window fixture, so it builds its own home, dialogs, folder and
    // main window after the screen depth is pinned.
    TempHome home;
    ScopedDialogs dialogs;
    QTemporaryDir dir;
    StubMainWindow main;
    frm_Pusing window(main);
    window.show();
    const QString path = dir.filePath(QStringLiteral("a.bmp"));
    const QImage image = quadrants(40, 30);
    writeImage(path, image, "bmp");
    // The file, folder and OK answers are used in that order, by Single, by the target command and
    // by the run's report.
    dialogs->file(path).folder(dir.path()).ok();
    window.mnu_single_Click();
    window.mnu_folder_Click();
    window.mnu_loadpic_Click();
    window.mnu_90pos_Click();
    EXPECT_TRUE(dialogs->last().text.startsWith(QStringLiteral("Rotate 1 Picture file(s) DONE.")));
    EXPECT_EQ(rgb32(QImage(dir.filePath(QStringLiteral("rot-a.bmp")))), turned(image, 90));
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, RotateWindowDepthTest, ::testing::Values(8, 15, 16, 24, 32),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Depth" + std::to_string(info.param);
                         });

} // namespace

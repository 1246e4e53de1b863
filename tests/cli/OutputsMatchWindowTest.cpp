// The command line writes what the window writes: for each picture tool the
// same job is run once through the window, in this process, as a user would
// click it, and once through "lumaro", and the files are compared byte for
// byte. The window decodes its pictures ahead on two worker threads, the
// command line with none: the bytes must not depend on it either.
#include "ActivationTracker.h"
#include "CliFolders.h"
#include "LumaroProcess.h"
#include "PictureJob.h"
#include "PictureSurface.h"
#include "StubMainWindow.h"
#include "TestSupport.h"
#include "frm_Addtext.h"
#include "frm_Pusing.h"
#include "frm_WaterLogo.h"
#include "frm_Watertext.h"

#include <QAction>
#include <QMenuBar>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Normal state, with the client area the command line is given.
void showWithClientArea(ChildWindow& window, QSize area)
{
    // The window is put into normal state before it is resized, so the new size takes effect.
    window.setWindowState(Qt::WindowNoState);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The menu bar height is added on top, so the client area itself, not the whole window,
    // becomes `area`.
    window.resize(area.width(), area.height() + window.menuBar()->height());
    // The resize may apply later, so the test waits until the client area is exactly the size
    // given, 200 x 150 for kArea.
    EXPECT_EVENTUALLY_EQ(window.client().size(), area);
}

// What each byWindow function gets: the scripted dialogs to answer its prompts, the source folder,
// the folder to write to and the logo file.
struct Job {
    ScriptedDialogs& dialogs;
    QString src;
    QString target;
    QString logo;
};

// Finds the level menu entry whose text is `level`, such as "50%". On a miss it records a failure
// and falls back to index 0.
int levelIndex(const WatermarkWindow& window, const char* level)
{
    for (int i = 0; i < window.mnu_levels.size(); ++i)
        if (window.mnu_levels[i]->text() == QLatin1String(level))
            return i;
    ADD_FAILURE() << "no level " << level;
    return 0;
}

// One tool job, run once through the window and once through lumaro with `options`.
struct MatchCase {
    const char* name;
    QStringList
        options; // the subcommand and its tool's options; source and target come from the test
    bool single; // on c.jpg (d.jpg for rotate) rather than the folder
    std::function<void(const Job&)> byWindow;
    // The number of files the window must write: 4 for the folder, where the text file gives no
    // output, and 1 for a single picture.
    int written;
};

// The same size is given to lumaro as "200x150" through --area (kAreaText).
const QSize kArea(200, 150);

void insertText(const Job& job)
{
    StubMainWindow main;
    frm_Addtext window(main);
    showWithClientArea(window, kArea);
    // The answers are queued before the clicks and consumed in order: the source folder by the
    // bulk click, the target folder by the folder click.
    job.dialogs.folder(job.src).folder(job.target);
    window.mnu_bulk_Click();
    window.mnu_folder_Click();
    window.mnu_load_Click();
    job.dialogs.text(QStringLiteral("Lumaro 42"));
    window.mnu_addtext_Click();
    job.dialogs.font(FontChoice { QStringLiteral("Liberation Sans"), 14, true, false });
    window.mnu_fontstyle_Click();
    // Colour entry 2 is the one matched by --color red.
    window.mnu_colour_Click(2); // red
    // At 15 twips a pixel, this is the point 30,20 that lumaro is given with --at.
    window.Picture1_MouseMove(30 * 15, 20 * 15); // the preview is in twips
    window.Picture1_Click();
    // The OK is queued before the save click, which asks for it.
    job.dialogs.ok();
    window.mnu_sav_Click();
}

// The lumaro case passes no --area, --at, font or colour, so this window uses its own defaults and
// a click at 0,0 to produce the same file.
void insertTextSingle(const Job& job)
{
    StubMainWindow main;
    frm_Addtext window(main);
    showWithClientArea(window, QSize(1280, 900));
    job.dialogs.file(job.src + QStringLiteral("/c.jpg")).folder(job.target);
    window.mnu_single_Click();
    window.mnu_folder_Click();
    window.mnu_load_Click();
    job.dialogs.text(QStringLiteral("Only one"));
    window.mnu_addtext_Click();
    window.Picture1_MouseMove(0, 0);
    window.Picture1_Click();
    job.dialogs.ok();
    window.mnu_sav_Click();
}

void textWatermark(const Job& job)
{
    StubMainWindow main;
    frm_Watertext window(main);
    showWithClientArea(window, kArea);
    job.dialogs.folder(job.src).folder(job.target);
    window.mnu_bulk_Click();
    window.mnu_folder_Click();
    window.mnu_loadpic_Click();
    job.dialogs.font(FontChoice { QStringLiteral("Liberation Serif"), 20, false, true });
    window.mnu_font_Click();
    job.dialogs.text(QStringLiteral("Mark"));
    window.mnu_txtwtr_Click();
    // The 50% entry corresponds to --level 50; the logo case passes "30%" with the sign.
    window.mnu_level_Click(levelIndex(window, "50%"));
    window.Picture1_MouseMove(10, 5); // pixels once a picture is fitted
    window.Picture1_Click();
    job.dialogs.ok();
    window.mnu_sav_Click();
}

void logoWatermark(const Job& job)
{
    StubMainWindow main;
    frm_WaterLogo window(main);
    showWithClientArea(window, kArea);
    // Three answers in the order asked: the source folder for bulk, the target folder, then the
    // logo file for the txtwtr click.
    job.dialogs.folder(job.src).folder(job.target).file(job.logo);
    window.mnu_bulk_Click();
    window.mnu_folder_Click();
    window.mnu_txtwtr_Click();
    window.mnu_loadpic_Click();
    window.mnu_level_Click(levelIndex(window, "30%"));
    window.Picture1_MouseMove(12, 8);
    window.Picture1_Click();
    job.dialogs.ok();
    window.mnu_sav_Click();
}

// Rotate takes no area or position. The rotate click itself writes the files, after the single
// picture or folder, the target folder and an OK are queued.
void rotate(const Job& job, bool clockwise, bool single)
{
    StubMainWindow main;
    frm_Pusing window(main);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (single) {
        job.dialogs.file(job.src + QStringLiteral("/d.jpg"));
        window.mnu_single_Click();
    } else {
        job.dialogs.folder(job.src);
        window.mnu_bulk_Click();
    }
    job.dialogs.folder(job.target);
    window.mnu_folder_Click();
    window.mnu_loadpic_Click();
    job.dialogs.ok();
    if (clockwise)
        window.mnu_90pos_Click();
    else
        window.mnu_90neg_Click();
}

class OutputsMatchWindowTest : public ::testing::TestWithParam<MatchCase> {
protected:
    void SetUp() override
    {
        // Each case starts from a reset ActivationTracker.
        ActivationTracker::instance().reset();
        // Reduced to fit a 200 x 150 area in both directions (a.jpg), in
        // width only (c.jpg, d.jpg), not at all (b.bmp); d.jpg is larger
        // than the Rotate window's preview box.
        writePhoto(folders.src + QStringLiteral("/a.jpg"), QSize(400, 320), "jpg", 1);
        // The four pictures differ in size and format, so the same job covers every fitting case.
        writePhoto(folders.src + QStringLiteral("/b.bmp"), QSize(120, 80), "bmp", 2);
        writePhoto(folders.src + QStringLiteral("/c.jpg"), QSize(300, 100), "jpg", 3);
        writePhoto(folders.src + QStringLiteral("/d.jpg"), QSize(700, 300), "jpg", 4);
        // A file that is not a picture sits in the folder, and neither run may write anything for
        // it.
        writeText(folders.src + QStringLiteral("/notes.txt"), "not a picture");
        // A logo with a transparent margin.
        QImage logo(60, 40, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        QPainter painter(&logo);
        painter.fillRect(QRect(10, 8, 40, 24), QColor(230, 180, 40));
        painter.end();
        // The logo path replaces the LOGO placeholder in the logo case's options.
        logoPath = folders.path(QStringLiteral("logo.png"));
        writeImage(logoPath, logo, "png");
    }

    CliFolders folders;
    QString logoPath;
};

TEST_P(OutputsMatchWindowTest, FilesAreByteIdentical)
{
    const MatchCase& c = GetParam();
    const QString byWindow = folders.folder(QStringLiteral("by-window"));
    const QString byCli = folders.folder(QStringLiteral("by-cli"));
    {
        ScopedDialogs dialogs;
        // The window run decodes ahead on two worker threads. The previous count is restored
        // afterwards so other tests keep it.
        const int workers = PictureJob::decodeWorkers();
        PictureJob::setDecodeWorkers(2);
        c.byWindow(Job { *dialogs, folders.src, byWindow, logoPath });
        PictureJob::setDecodeWorkers(workers);
    }

    QStringList arguments = c.options;
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("LOGO"), logoPath);
    const bool rotating = arguments.first() == QLatin1String("rotate");
    if (c.single)
        arguments << QStringLiteral("--single")
                  << folders.src + (rotating ? QStringLiteral("/d.jpg") : QStringLiteral("/c.jpg"));
    else
        arguments << QStringLiteral("--bulk") << folders.src;
    arguments << QStringLiteral("--target") << byCli;
    // Set in this process, the variable reaches lumaro through the system environment that
    // lumaroEnvironment copies, so the command decodes with no workers.
    qputenv("LUMARO_DECODE_WORKERS", "0");
    const LumaroResult result = runLumaro(arguments, folders.home());
    // It is removed straight away so later runs do not inherit it.
    qunsetenv("LUMARO_DECODE_WORKERS");
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, QString());

    const QStringList written = filesIn(byWindow);
    EXPECT_EQ(written.size(), c.written) << written.join(QLatin1Char(' ')).toStdString();
    // Both runs must write the same set of names before their bytes are compared one file at a
    // time.
    ASSERT_EQ(filesIn(byCli), written);
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray expected = readBytes(byWindow + QLatin1Char('/') + name);
        // A non-empty file means two empty outputs cannot pass the comparison below as equal.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_TRUE(readBytes(byCli + QLatin1Char('/') + name) == expected);
    }
}

const QString kAreaText = QStringLiteral("200x150");

// Each case name becomes its test name, so a failure shows which tool differed.
INSTANTIATE_TEST_SUITE_P(EveryTool, OutputsMatchWindowTest,
    ::testing::Values(
        MatchCase { "text",
            { "text", "--area", kAreaText, "--at", "30,20", "--text", "Lumaro 42", "--font",
                "Liberation Sans", "--size", "14", "--bold", "--color", "red" },
            false, insertText, 4 },
        MatchCase {
            "text_single_defaults", { "text", "--text", "Only one" }, true, insertTextSingle, 1 },
        MatchCase { "watermark",
            { "watermark", "--area", kAreaText, "--at", "10,5", "--text", "Mark", "--font",
                "Liberation Serif", "--size", "20", "--italic", "--level", "50" },
            false, textWatermark, 4 },
        MatchCase { "logo",
            { "logo", "--area", kAreaText, "--at", "12,8", "--logo", "LOGO", "--level", "30%" },
            false, logoWatermark, 4 },
        MatchCase { "rotate_cw", { "rotate", "--cw" }, false,
            [](const Job& job) { rotate(job, true, false); }, 4 },
        MatchCase { "rotate_ccw_single", { "rotate", "--ccw" }, true,
            [](const Job& job) { rotate(job, false, true); }, 1 }),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

} // namespace

/*
 * Drives the main window frmUtama through Qt Test. Each test gets a temporary home folder,
 * scripted dialogs and a fresh activation tracker. The tests check the menu captions before and
 * after activation and after each flag click, that the main window is disabled while a tool window
 * is open, that Exit closes tool windows in a fixed order, and how a background picture in the
 * home folder moves the flags. TestOpener stands in for the window opener and is used only once
 * setOpener installs it. barCaptions gathers the captions so they can be compared whole with
 * kDesign, kEnglish or kMalay.
 */
#include "ActivationTracker.h"
#include "Artwork.h"
#include "PictureSurface.h"
#include "PlaceholderWindow.h"
#include "Screen.h"
#include "TestSupport.h"
#include "WindowOpener.h"
#include "frmUtama.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Opens placeholder windows and records the order in which they are closed.
class TestOpener : public WindowOpener {
public:
    // Each placeholder is built with this main window, so the window must outlive the opener.
    explicit TestOpener(MainWindowFace& main)
        : m_main(main)
    {
    }
    void open(WindowId id) override
    {
        // operator[] inserts an empty pointer on the first request, so each WindowId gets one
        // window that later opens show again.
        auto& window = m_windows[id];
        if (!window)
            window = std::make_unique<PlaceholderWindow>(m_main, QStringLiteral("tool"),
                                                         " Alat", " Tool");
        window->show();
        window->activateWindow();
    }
    void closeAll() override
    {
        // The close order is fixed and does not follow the open order: windows opened as Addtext,
        // RenBulk, About are recorded as RenBulk, About, Addtext. Windows never opened are
        // skipped.
        for (WindowId id : {WindowId::AnimGif, WindowId::Pusing, WindowId::RenBulk,
                            WindowId::About, WindowId::Addtext, WindowId::Watertext,
                            WindowId::WaterLogo})
            if (m_windows.count(id)) {
                m_windows[id]->unload();
                closed.push_back(id);
            }
    }
    // count is checked before operator[] so asking for an unopened window inserts no empty entry
    // and returns nullptr.
    PlaceholderWindow* window(WindowId id) { return m_windows.count(id) ? m_windows[id].get() : nullptr; }
    // Ids in the order closeAll unloaded them.
    std::vector<WindowId> closed;

private:
    MainWindowFace& m_main;
    std::map<WindowId, std::unique_ptr<PlaceholderWindow>> m_windows;
};

// Collects the bar's top-level captions, then Manual and Contact Us.
QStringList barCaptions(frmUtama& w)
{
    QStringList captions;
    for (QAction* action : w.menuBar()->actions())
        captions << action->text();
    // The expected lists have 11 entries, so equality means the bar itself yields the first nine
    // and these two are added separately.
    captions << w.mnu_man->text() << w.mnu_contact->text();
    return captions;
}

class MainWindowTest : public ::testing::Test {
protected:
    // ActivationTracker is a process-wide singleton, so it is cleared before every test.
    void SetUp() override { ActivationTracker::instance().reset(); }
    void showAndActivate()
    {
        window.show();
        window.activateWindow();
        // A fatal assertion in this void helper only returns from the helper, and the calling test
        // goes on running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    TempHome home;
    ScopedDialogs dialogs; // no dialog may appear unless a test scripts it
    // The members are built in order, so window exists before opener takes a reference to it and
    // is destroyed after it.
    frmUtama window;
    TestOpener opener{window};
    bool ended = false;
};

// Design captions keep their & mnemonics. The English and Malay lists drop them except on &Manual.
const QStringList kDesign{"Insert &Text on Picture", "Add &Text Watermark", "Add &LOGO Watermark",
                          "&Rotate Picture", "&Animated GIF", "Re&name File in Bulk", "&Lumaro",
                          "&Help", "&Exit", "&Manual", "&Contact Us"};
const QStringList kEnglish{"Insert Text on Picture", "Add Text Watermark", "Add LOGO Watermark",
                           "Rotate Picture", "Animated GIF", "Rename File in Bulk", "Lumaro",
                           "Help", "Exit", "&Manual", "Contact Us"};
const QStringList kMalay{"Masukkan Teks Di Gambar", "Letak Teks Watermark", "Letak LOGO Watermark",
                         "Ubah Posisi Gambar", "Bina Fail GIF Animasi",
                         "Penamaan Fail Secara Pukal", "Lumaro", "Bantuan", "Keluar", "&Manual",
                         "Hubungi Kami"};

TEST_F(MainWindowTest, StartsWithDesignCaptionsThenEnglish)
{
    EXPECT_EQ(barCaptions(window), kDesign);
    showAndActivate();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Lumaro 1.1"));
    // Activation alone switches the design captions to English.
    EXPECT_EQ(window.varbahasa(), QStringLiteral("eng"));
    EXPECT_EQ(barCaptions(window), kEnglish);
    EXPECT_EQ(window.PicBM->toolTip(), QStringLiteral("Bahasa Malaysia"));
    EXPECT_EQ(window.PicEng->toolTip(), QStringLiteral("English"));
    EXPECT_EQ(window.PicBM->accessibleName(), QStringLiteral("Bahasa Malaysia"));
    EXPECT_EQ(window.PicBM->size(), QSize(30, 18));
    EXPECT_EQ(window.client().size(), QSize(1009, 635));
}

// Every entry of the bar lies on the bar itself at the design size, in both
// languages: none may fall behind the bar's overflow arrow.
TEST_F(MainWindowTest, EveryMenuEntryIsOnTheBarInBothLanguages)
{
    showAndActivate();
    EXPECT_EQ(window.client().size(), QSize(1009, 635));
    // Malay is checked first, then English. The string is the code varbahasa must report after the
    // click.
    for (const auto& [flag, language] : {std::pair{window.PicBM, "bm"}, {window.PicEng, "eng"}}) {
        QTest::mouseClick(flag, Qt::LeftButton);
        ASSERT_EQ(window.varbahasa(), QLatin1String(language));
        QMenuBar* bar = window.menuBar();
        // After the captions change, the bar may lay itself out later, so the test waits until
        // Exit has a place on it.
        EXPECT_EVENTUALLY_EQ(bar->actionGeometry(window.mnu_exit).isEmpty(), false);
        EXPECT_EQ(window.client().size(), QSize(1009, 635));
        for (QAction* action : bar->actions()) {
            SCOPED_TRACE(action->text().toStdString());
            const QRect place = bar->actionGeometry(action);
            EXPECT_FALSE(place.isEmpty());
            EXPECT_TRUE(bar->rect().contains(place)) << place.x() << "+" << place.width() << " of "
                                                     << bar->width();
        }
        // A click where Exit stands reaches Exit (it ends the program).
        if (QLatin1String(language) == QLatin1String("bm")) {
            bool exited = false;
            // A replacement ender stands in for ending the program. The empty function at the end
            // of the block removes it again.
            window.setEnder([&] { exited = true; });
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window.mnu_exit).center());
            EXPECT_TRUE(exited);
            window.setEnder({});
        }
    }
}

TEST_F(MainWindowTest, EachFlagSelectsItsOwnLanguage)
{
    showAndActivate();
    QTest::mouseClick(window.PicEng, Qt::LeftButton);
    EXPECT_EQ(barCaptions(window), kEnglish);
    QTest::mouseClick(window.PicBM, Qt::LeftButton);
    EXPECT_EQ(window.varbahasa(), QStringLiteral("bm"));
    EXPECT_EQ(barCaptions(window), kMalay);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Lumaro 1.1"));
    QTest::mouseClick(window.PicEng, Qt::LeftButton);
    EXPECT_EQ(window.varbahasa(), QStringLiteral("eng"));
    EXPECT_EQ(barCaptions(window), kEnglish);
}

TEST_F(MainWindowTest, OpenedWindowDisablesMainUntilLeftThenActivationRunsAgain)
{
    window.setOpener(&opener);
    showAndActivate();
    // Malay is chosen directly before opening the tool, so the tool's own activation sees "bm" and
    // titles itself " Alat".
    window.PicBM_Click();
    window.mnu_ren->trigger();
    EXPECT_FALSE(window.isEnabled());
    PlaceholderWindow* tool = opener.window(WindowId::RenBulk);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(tool));
    EXPECT_EQ(tool->windowTitle(), QStringLiteral(" Alat")); // tool activation read Malay

    // A close request while another window is open is ignored.
    window.close();
    EXPECT_TRUE(window.isVisible());

    // The caption is spoiled on purpose. Seeing the Malay text return proves that leaving the tool
    // reruns activation.
    window.mnu_addtext->setText(QStringLiteral("stale"));
    tool->mnu_exit->trigger();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(tool->isVisible());
    // Reactivation comes through the event loop, so the new caption is awaited rather than read at
    // once.
    EXPECT_EVENTUALLY_EQ(window.mnu_addtext->text(), QStringLiteral("Masukkan Teks Di Gambar"));
    EXPECT_EQ(barCaptions(window), kMalay);

    // The close box of the tool window gives the main window back the same way.
    window.mnu_gif->trigger();
    PlaceholderWindow* gif = opener.window(WindowId::AnimGif);
    ASSERT_TRUE(QTest::qWaitForWindowActive(gif));
    gif->close();
    EXPECT_FALSE(gif->isVisible());
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(MainWindowTest, ExitClosesEveryWindowInOrderWithoutAQuestion)
{
    window.setOpener(&opener);
    window.setEnder([this] { ended = true; });
    showAndActivate();
    for (QAction* command : {window.mnu_addtext, window.mnu_ren, window.mnu_about})
    {
        command->trigger();
        // Maps each command to the window it opens, so that window can be left before the next
        // command.
        const auto id = command == window.mnu_addtext ? WindowId::Addtext
            : command == window.mnu_ren              ? WindowId::RenBulk
                                                     : WindowId::About;
        opener.window(id)->leave();
    }
    window.mnu_exit->trigger();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(opener.closed,
              (std::vector<WindowId>{WindowId::RenBulk, WindowId::About, WindowId::Addtext}));
    // Exit must end everything without any dialog.
    EXPECT_TRUE(dialogs->calls().isEmpty());
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheProgram)
{
    window.setEnder([this] { ended = true; });
    showAndActivate();
    window.close();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(window.isVisible());
}

int flagTop(const frmUtama& w) { return w.PicBM->y(); }

TEST_F(MainWindowTest, BackgroundFileStretchesAndMovesTheFlags)
{
    // The background file is written before activation so the main window finds it in the
    // temporary home.
    writeImage(home.file(QStringLiteral("bg/main2i.jpg")), solidImage(64, 40, Qt::green), "jpg");
    showAndActivate();
    window.resize(800, 400 + window.menuBar()->height());
    EXPECT_EVENTUALLY_EQ(window.client().height(), 400); // 6000 twips
    window.Form_Resize();
    // The flags move to 5570 twips, which is 430 twips above the 6000-twip client bottom.
    EXPECT_EQ(flagTop(window), Screen::twipsToPixels(5570, 1));
    EXPECT_EQ(window.PicEng->y(), flagTop(window));
    EXPECT_EQ(window.PicBM->x(), 11); // left edges stay: 165 twips
    EXPECT_EQ(window.PicEng->x(), 59); // 885 twips
    // The centre of the 800 by 400 client lies inside the stretched green picture. JPEG
    // compression shifts colours slightly, so thresholds are used instead of exact values.
    const QColor painted = window.client().image().toQImage().pixelColor(400, 200);
    EXPECT_GT(painted.green(), 200);
    EXPECT_LT(painted.red(), 60);
}

TEST_F(MainWindowTest, WithoutBackgroundFileOrWhenMinimisedNothingMoves)
{
    // With no background file, the flags must stay at their design top.
    const int designTop = Screen::twipsToPixels(frmUtama::kFlagTopTwips, 1);
    showAndActivate();
    window.resize(800, 400 + window.menuBar()->height());
    EXPECT_EVENTUALLY_EQ(window.client().height(), 400);
    window.Form_Resize();
    EXPECT_EQ(flagTop(window), designTop);
    EXPECT_EQ(window.client().image().toQImage().pixelColor(10, 10),
              Artwork::mainBackground().pixelColor(10, 10));

    writeImage(home.file(QStringLiteral("bg/main2i.jpg")), solidImage(64, 40, Qt::green), "jpg");
    // Even with a valid file present, a minimised window must leave the flags and picture
    // unchanged.
    window.setWindowState(Qt::WindowMinimized);
    window.Form_Resize();
    EXPECT_EQ(flagTop(window), designTop);
    EXPECT_EQ(window.client().image().toQImage().pixelColor(10, 10),
              Artwork::mainBackground().pixelColor(10, 10));
}

TEST_F(MainWindowTest, UndecodableBackgroundKeepsTheBuiltInPicture)
{
    // A file that does not decode is treated as no file, so the built-in picture and the design
    // flag top stay.
    writeText(home.file(QStringLiteral("bg/main2i.jpg")), "not a picture");
    showAndActivate();
    window.Form_Resize();
    EXPECT_EQ(flagTop(window), Screen::twipsToPixels(frmUtama::kFlagTopTwips, 1));
    EXPECT_EQ(window.client().image().toQImage().pixelColor(10, 10),
              Artwork::mainBackground().pixelColor(10, 10));
}

} // namespace

#include "ActivationTracker.h"
#include "BusyPointer.h"
#include "EditStyle.h"
#include "FolderListing.h"
#include "GifFileReader.h"
#include "PictureSurface.h"
#include "PictureView.h"
#include "RuntimeError.h"
#include "Startup.h"
#include "StubMainWindow.h"
#include "TestSupport.h"
#include "cGDIP.h"
#include "frm_AnimGif.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>

namespace {

struct Entry {
    QString text;
    int delay;
    bool operator==(const Entry&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& e)
    {
        return out << e.text.toStdString() << " @" << e.delay;
    }
};

std::vector<Entry> entries(const QListWidget* list)
{
    std::vector<Entry> all;
    for (int i = 0; i < list->count(); ++i)
        all.push_back({ list->item(i)->text(), list->item(i)->data(Qt::UserRole).toInt() });
    return all;
}

::testing::AssertionResult near(QColor actual, QColor expected)
{
    const int off = std::max({ std::abs(actual.red() - expected.red()),
        std::abs(actual.green() - expected.green()), std::abs(actual.blue() - expected.blue()) });
    if (off <= 12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << actual.name().toStdString() << " is not " << expected.name().toStdString();
}

QColor centre(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Every file below a folder, hidden ones included, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found;
}

class AnimGifTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ActivationTracker::instance().reset();
        window.Form_Activate();
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString picture(const QString& name, QColor colour, const char* format = "JPG")
    {
        writeImage(path(name), solidImage(32, 24, colour), format);
        return path(name);
    }
    void chooseFolder(const QString& chosen, const QString& delay = QStringLiteral("100"))
    {
        window.txtdelay->setText(delay);
        dialogs->folder(chosen);
        window.cmddir_Click();
    }
    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    TempHome home;
    ScopedDialogs dialogs; // every dialog must be scripted
    QTemporaryDir folder;
    StubMainWindow main;
    frm_AnimGif window { main };
};

QStringList captionsOf(const frm_AnimGif& w)
{
    return { w.windowTitle(), w.Label1_0->text(), w.Label1_1->text(), w.Label1_2->text(),
        w.Label1_3->text(), w.Label3->text(), w.cmdCreate->text(), w.Command1->text(),
        w.mnu_exit->text(), w.Label1_4->text(), w.cmddir->text() };
}

TEST_F(AnimGifTest, LayoutColoursAndCaptionsInBothLanguages)
{
    show();
    EXPECT_EQ(window.objectName(), QStringLiteral("frm_AnimGif"));
    EXPECT_EQ(window.client().size(), QSize(956, 576)); // 14340 x 8640 twips
    EXPECT_EQ(window.txtdelay->geometry(), QRect(96, 48, 43, 19));
    EXPECT_EQ(window.txtDirectory->geometry(), QRect(96, 88, 371, 19));
    EXPECT_EQ(window.cmddir->geometry(), QRect(480, 88, 49, 23));
    EXPECT_EQ(window.cmdCreate->geometry(), QRect(632, 80, 129, 33));
    EXPECT_EQ(window.Command1->geometry(), QRect(800, 80, 129, 33));
    EXPECT_EQ(window.Image1->geometry(), QRect(32, 144, 593, 409));
    EXPECT_EQ(window.Shape1->geometry(), QRect(32, 144, 593, 409));
    EXPECT_EQ(window.lstFiles->geometry(), QRect(632, 144, 297, 407));
    EXPECT_EQ(window.txtdelay->text(), QStringLiteral("100"));
    EXPECT_EQ(window.txtdelay->maxLength(), 5);
    EXPECT_TRUE(window.txtDirectory->isReadOnly());
    EXPECT_EQ(window.txtdelay->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(window.txtDirectory->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(window.lstFiles->palette().color(QPalette::Base), QColor(224, 224, 224));

    const std::pair<const char*, QStringList> cases[] = {
        { "eng",
            { " Create Animated GIF File", "Delay", "Picture Files", "Directory",
                "*transition time", "Only For Preview : Size might be vary with the original image",
                "Create GIF", "Clear", "Exit", "ms", "Dir" } },
        { "bm",
            { " Bina Fail GIF Animasi", "Tempoh", "Fail-fail Gambar", "Direktori",
                "*masa peralihan", "Hanya Untuk Paparan: Saiz mungkin berbeza dengan imej asal",
                "Bina GIF", "Padam", "Keluar", "ms", "Dir" } },
    };
    for (const auto& [code, texts] : cases) {
        SCOPED_TRACE(code);
        main.language = QString::fromLatin1(code);
        window.Form_Activate();
        EXPECT_EQ(captionsOf(window), texts);
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_GE(label->width(), label->sizeHint().width()); // nothing cut off
        }
        EXPECT_EQ(window.Label1_2->pos(), QPoint(32, 88));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.lstFiles)->text(QAccessible::Name),
            texts[2]);
    }
}

// Counts the library's live tokens at the moment each new object has started.
class CountingAnimGif : public frm_AnimGif {
public:
    using frm_AnimGif::frm_AnimGif;
    std::vector<int> tokensAtStart;

protected:
    std::unique_ptr<cGDIP> startLibrary() override
    {
        auto made = frm_AnimGif::startLibrary();
        tokensAtStart.push_back(gdiplus::liveTokenCount());
        return made;
    }
};

TEST(AnimGifLifecycleTest, EachActivationStartsALibraryObjectBeforeTheOldOneGoes)
{
    ActivationTracker::instance().reset();
    TempHome home;
    ScopedDialogs dialogs;
    QTemporaryDir folder;
    writeImage(folder.filePath("a.jpg"), solidImage(32, 24, Qt::red), "JPG");
    StubMainWindow main;
    const int before = gdiplus::liveTokenCount();
    {
        CountingAnimGif window(main);
        EXPECT_EQ(window.gdip(), nullptr);
        EXPECT_FALSE(EditStyle::hasNumber(window.txtdelay));
        window.show(); // the first activation
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_NE(window.gdip(), nullptr);
        const gdiplus::Token first = window.gdip()->token();
        EXPECT_NE(first, 0u);
        EXPECT_TRUE(EditStyle::hasNumber(window.txtdelay));

        dialogs->folder(folder.path());
        window.cmddir_Click();
        ASSERT_EQ(window.lstFiles->count(), 1);
        window.txtdelay->setText(QStringLiteral("7"));

        window.mnu_exit->trigger(); // Exit keeps the window loaded
        EXPECT_TRUE(main.enabled);
        EXPECT_TRUE(window.isHidden());
        EXPECT_EQ(window.gdip()->token(), first);
        EXPECT_EQ(window.txtDirectory->text(), folder.path());

        ActivationTracker::instance().reset(); // the main window was active in between
        window.show();
        ASSERT_NE(window.gdip(), nullptr);
        EXPECT_NE(window.gdip()->token(), first);
        EXPECT_EQ(window.tokensAtStart, (std::vector<int> { before + 1, before + 2 }));
        EXPECT_EQ(gdiplus::liveTokenCount(), before + 1);
        EXPECT_EQ(window.lstFiles->count(), 0);
        EXPECT_FALSE(window.Image1->hasPicture());
        EXPECT_TRUE(window.lstFiles->isHidden());
        EXPECT_TRUE(window.Image1->isHidden());
        EXPECT_TRUE(window.Shape1->isHidden());
        EXPECT_EQ(window.txtdelay->text(), QStringLiteral("7"));

        main.enabled = false;
        window.close(); // the close box leaves and unloads
        EXPECT_TRUE(main.enabled);
        EXPECT_TRUE(window.isHidden());
        EXPECT_EQ(window.gdip(), nullptr);
        EXPECT_EQ(gdiplus::liveTokenCount(), before);
        EXPECT_TRUE(window.txtDirectory->text().isEmpty());
        EXPECT_EQ(window.txtdelay->text(), QStringLiteral("100"));

        ActivationTracker::instance().reset();
        window.show();
        ASSERT_NE(window.gdip(), nullptr);
        window.unload(); // the program ends
        EXPECT_EQ(window.gdip(), nullptr);
        EXPECT_EQ(gdiplus::liveTokenCount(), before);
    }
    EXPECT_EQ(main.repaints, 2);
}

// A library object whose encoder list cannot be read.
class BrokenLibraryAnimGif : public frm_AnimGif {
public:
    using frm_AnimGif::frm_AnimGif;

protected:
    std::unique_ptr<cGDIP> startLibrary() override
    {
        throw RuntimeError(Failure { 7,
            { QStringLiteral("Senarai pengekod rosak"), QStringLiteral("Encoder list broken") },
            QStringLiteral("cGDIP") });
    }
};

TEST(AnimGifLifecycleTest, ALibraryThatFailsToStartIsReportedAndNoGifIsClaimed)
{
    ActivationTracker::instance().reset();
    TempHome home;
    ScopedDialogs dialogs;
    QTemporaryDir folder;
    writeImage(folder.filePath("a.jpg"), solidImage(32, 24, Qt::red), "JPG");
    StubMainWindow main;
    BrokenLibraryAnimGif window(main);

    dialogs->ok();
    window.Form_Activate();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Encoder list broken"));
    EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
    EXPECT_EQ(window.gdip(), nullptr);
    EXPECT_EQ(window.cmdCreate->text(), QStringLiteral("Create GIF")); // activation went on

    dialogs->folder(folder.path());
    window.cmddir_Click();
    dialogs->ok();
    window.cmdCreate_Click();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
    EXPECT_EQ(dialogs->last().text,
        QStringLiteral("The animated GIF file %1/Lumaro-anim.gif could not be created.")
            .arg(folder.path()));
    EXPECT_EQ(filesBelow(folder.path()), QStringList { folder.filePath("a.jpg") });
}

TEST_F(AnimGifTest, OnlyBmpAndJpgAreListedEachWithTheDelayOfItsMoment)
{
    const std::pair<const char*, int> delays[] = { { "0", 1 }, { "250", 250 }, { "65537", 1 } };
    for (const auto& [text, delay] : delays) {
        SCOPED_TRACE(text);
        const QString dir = path(QString::fromLatin1(text));
        writeImage(dir + "/a.JPG", solidImage(32, 24, Qt::red), "JPG");
        writeImage(dir + "/b.bmp", solidImage(32, 24, Qt::green), "BMP");
        writeImage(dir + "/c.png", solidImage(32, 24, Qt::blue), "PNG");
        writeImage(dir + "/d.jpeg", solidImage(32, 24, Qt::blue), "JPG");
        writeText(dir + "/e", "no extension");

        window.Command1_Click();
        window.txtdelay->setText(QString::fromLatin1(text));
        dialogs->folder(dir);
        window.cmddir_Click();
        EXPECT_EQ(window.txtDirectory->text(), dir);
        EXPECT_EQ(entries(window.lstFiles),
            (std::vector<Entry> { { dir + "/a.JPG", delay }, { dir + "/b.bmp", delay } }));
        EXPECT_FALSE(window.lstFiles->isHidden());
        EXPECT_FALSE(window.Image1->isHidden());
        EXPECT_FALSE(window.Shape1->isHidden());
        EXPECT_TRUE(near(centre(window.Image1->picture()), Qt::green)); // the last one listed
        EXPECT_FALSE(BusyPointer::isBusy());

        window.txtdelay->setText(QStringLiteral("42"));
        EXPECT_EQ(window.lstFiles->item(0)->data(Qt::UserRole).toInt(), delay);
    }
}

TEST_F(AnimGifTest, TwoFoldersMakeOneLoopingGifInTheFolderChosenLast)
{
    const std::pair<const char*, const char*> languages[] = {
        { "eng", "Animated GIF file created successfully!" },
        { "bm", "Fail GIF Animasi berjaya dibina!" },
    };
    for (const auto& [code, success] : languages) {
        SCOPED_TRACE(code);
        main.language = QString::fromLatin1(code);
        const QString one = path(QStringLiteral("%1/one").arg(code));
        const QString two = path(QStringLiteral("%1/two").arg(code));
        writeImage(one + "/b.bmp", solidImage(40, 30, Qt::green), "BMP");
        writeImage(one + "/a.jpg", solidImage(40, 30, Qt::red), "JPG");
        writeImage(two + "/c.jpg", solidImage(40, 30, Qt::blue), "JPG");

        window.Command1_Click();
        chooseFolder(one, QStringLiteral("250"));
        chooseFolder(two, QStringLiteral("0"));
        const std::vector<Entry> listed { { one + "/a.jpg", 250 }, { one + "/b.bmp", 250 },
            { two + "/c.jpg", 1 } };
        ASSERT_EQ(entries(window.lstFiles), listed);

        dialogs->ok();
        window.cmdCreate_Click();
        EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(success));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
        EXPECT_FALSE(BusyPointer::isBusy());

        EXPECT_EQ(QDir(one).entryList(QDir::Files), (QStringList { "a.jpg", "b.bmp" }));
        const auto gif = readGifFile(two + "/Lumaro-anim.gif");
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->loopCount, 0);
        ASSERT_EQ(gif->frames.size(), 3u);
        const QColor colours[] = { Qt::red, Qt::green, Qt::blue };
        const int delays[] = { 250, 250, 1 };
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(near(centre(gif->frames[k].image), colours[k]));
            EXPECT_EQ(gif->frames[k].delay, delays[k]);
        }

        // Hidden and reset, but the list and the preview are kept...
        EXPECT_TRUE(window.lstFiles->isHidden());
        EXPECT_TRUE(window.Image1->isHidden());
        EXPECT_TRUE(window.Shape1->isHidden());
        EXPECT_TRUE(window.txtDirectory->text().isEmpty());
        EXPECT_EQ(window.txtdelay->text(), QStringLiteral("100"));
        EXPECT_EQ(entries(window.lstFiles), listed);
        EXPECT_TRUE(window.Image1->hasPicture());

        // ...and the next folder appends to it.
        chooseFolder(one);
        EXPECT_EQ(window.lstFiles->count(), 5);
        EXPECT_EQ(entries(window.lstFiles)[3], (Entry { one + "/a.jpg", 100 }));
    }
}

TEST_F(AnimGifTest, APictureUnreadableAtBuildTimeIsLeftOutAndSaidSo)
{
    const std::pair<const char*, const char*> languages[] = {
        { "eng",
            "Some pictures of the list could not be read and were left out of %1.\nLast error: " },
        { "bm",
            "Sebahagian gambar dalam senarai tidak dapat dibaca dan tidak dimasukkan ke dalam "
            "%1.\nRalat terakhir: " },
    };
    for (const auto& [code, leftOut] : languages) {
        SCOPED_TRACE(code);
        main.language = QString::fromLatin1(code);
        const QString dir = path(QString::fromLatin1(code));
        writeImage(dir + "/a.jpg", solidImage(32, 24, Qt::red), "JPG");
        writeImage(dir + "/b.jpg", solidImage(32, 24, Qt::green), "JPG");
        writeImage(dir + "/c.jpg", solidImage(32, 24, Qt::blue), "JPG");
        window.Command1_Click();
        chooseFolder(dir, QStringLiteral("30"));
        ASSERT_EQ(window.lstFiles->count(), 3);
        writeText(dir + "/b.jpg", "changed since it was listed");

        dialogs->ok().ok();
        window.cmdCreate_Click();
        const auto& calls = dialogs->calls();
        ASSERT_GE(calls.size(), 2);
        EXPECT_EQ(calls[calls.size() - 2].icon, MessageIcon::None); // the success message
        const QString expected = QString::fromUtf8(leftOut).arg(dir + "/Lumaro-anim.gif");
        EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
        EXPECT_TRUE(dialogs->last().text.startsWith(expected))
            << dialogs->last().text.toStdString();
        EXPECT_GT(dialogs->last().text.size(), expected.size());
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);

        const auto gif = readGifFile(dir + "/Lumaro-anim.gif");
        ASSERT_TRUE(gif);
        ASSERT_EQ(gif->frames.size(), 2u);
        EXPECT_TRUE(near(centre(gif->frames[0].image), Qt::red));
        EXPECT_TRUE(near(centre(gif->frames[1].image), Qt::blue));
        EXPECT_TRUE(window.lstFiles->isHidden()); // a GIF was made
    }
}

TEST_F(AnimGifTest, ABuildThatCannotBeWrittenSaysSoAndLeavesNoFile)
{
    const std::pair<const char*, const char*> languages[] = {
        { "eng", "The animated GIF file %1 could not be created.\nLast error: " },
        { "bm", "Fail GIF Animasi %1 tidak dapat dibina.\nRalat terakhir: " },
    };
    for (const auto& [code, failure] : languages) {
        SCOPED_TRACE(code);
        main.language = QString::fromLatin1(code);
        const QString pictures = path(QStringLiteral("%1/pictures").arg(code));
        const QString gone = path(QStringLiteral("%1/gone").arg(code));
        writeImage(pictures + "/a.jpg", solidImage(32, 24, Qt::red), "JPG");
        writeImage(pictures + "/b.jpg", solidImage(32, 24, Qt::green), "JPG");
        ASSERT_TRUE(QDir().mkpath(gone));

        window.Command1_Click();
        chooseFolder(pictures);
        chooseFolder(gone); // lists nothing; the GIF is to go here
        ASSERT_TRUE(QDir(gone).removeRecursively()); // root may write anywhere else
        dialogs->ok();
        window.cmdCreate_Click();
        const QString expected = QString::fromUtf8(failure).arg(gone + "/Lumaro-anim.gif");
        EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
        EXPECT_TRUE(dialogs->last().text.startsWith(expected))
            << dialogs->last().text.toStdString();
        EXPECT_GT(dialogs->last().text.size(), expected.size()); // the library's status text
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
        EXPECT_FALSE(BusyPointer::isBusy());
        EXPECT_EQ(filesBelow(path(QString::fromLatin1(code))),
            (QStringList { pictures + "/a.jpg", pictures + "/b.jpg" }));
        // Nothing was made, so nothing is hidden or reset.
        EXPECT_EQ(window.lstFiles->count(), 2);
        EXPECT_FALSE(window.lstFiles->isHidden());
        EXPECT_EQ(window.txtDirectory->text(), gone);
    }
}

TEST_F(AnimGifTest, TheMessagesBeforeAnyWorkInBothLanguages)
{
    struct Texts {
        const char* code;
        const char* invalidPathTitle;
        const char* noFolder;
        const char* noDelay;
        const char* noFiles;
    };
    const Texts cases[] = {
        { "eng", "Lumaro: Invalid Path", "Please specify Source Directory!",
            "Please specify Delay value!", "No files selected." },
        { "bm", "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sumber!",
            "Sila nyatakan nilai Tempoh!", "Tiada fail yang dipilih." },
    };
    show();
    picture(QStringLiteral("a.jpg"), Qt::red);
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.code);
        main.language = QString::fromLatin1(c.code);
        window.Command1_Click();

        dialogs->ok();
        window.cmdCreate_Click();
        EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.noFiles));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::None);

        window.cmdCreate->setFocus();
        dialogs->folder(QString()).ok();
        window.cmddir_Click();
        EXPECT_EQ(dialogs->last().title, QString::fromUtf8(c.invalidPathTitle));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.noFolder));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
        EXPECT_TRUE(window.txtDirectory->hasFocus());
        EXPECT_TRUE(window.lstFiles->isHidden());

        chooseFolder(folder.path());
        ASSERT_EQ(window.lstFiles->count(), 1);
        window.txtdelay->clear();
        dialogs->folder(folder.path()).ok();
        window.cmddir_Click();
        EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.noDelay));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
        EXPECT_TRUE(window.txtdelay->hasFocus());
        EXPECT_EQ(window.lstFiles->count(), 1); // unchanged
        EXPECT_FALSE(window.lstFiles->isHidden());

        // After a build the list is kept but no folder is shown: nothing may
        // be written outside a folder the user chose.
        window.txtdelay->setText(QStringLiteral("100"));
        window.txtDirectory->clear();
        dialogs->ok();
        window.cmdCreate_Click();
        EXPECT_EQ(dialogs->last().title, QString::fromUtf8(c.invalidPathTitle));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.noFolder));
    }
    EXPECT_EQ(filesBelow(folder.path()), QStringList { path("a.jpg") });
}

TEST_F(AnimGifTest, APictureThatCannotBeLoadedAsksWhetherToGoOn)
{
    const std::pair<bool, QStringList> cases[] = {
        { true, { "a.jpg", "c.jpg" } },
        { false, { "a.jpg" } },
    };
    for (const auto& [goOn, listed] : cases) {
        SCOPED_TRACE(goOn ? "Yes" : "No");
        const QString dir = path(goOn ? "yes" : "no");
        writeImage(dir + "/a.jpg", solidImage(32, 24, Qt::red), "JPG");
        writeText(dir + "/b.jpg", "not a picture");
        writeImage(dir + "/c.jpg", solidImage(32, 24, Qt::blue), "JPG");

        window.Command1_Click();
        bool busyDuringQuestion = false;
        dialogs->during(
            [&] { dialogs->during([&] { busyDuringQuestion = BusyPointer::isBusy(); }); });
        dialogs->folder(dir);
        if (goOn)
            dialogs->yes();
        else
            dialogs->no();
        window.cmddir_Click();
        const auto& question = dialogs->last();
        EXPECT_EQ(question.title, QStringLiteral("Error"));
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(question.text.contains(dir + "/b.jpg")) << question.text.toStdString();
        EXPECT_TRUE(question.text.endsWith(QStringLiteral("\nContinue?")));
        EXPECT_TRUE(busyDuringQuestion);
        EXPECT_FALSE(BusyPointer::isBusy());

        QStringList texts;
        for (const Entry& e : entries(window.lstFiles))
            texts << e.text;
        QStringList expected;
        for (const QString& name : listed)
            expected << dir + "/" + name;
        EXPECT_EQ(texts, expected);
        if (goOn)
            EXPECT_TRUE(near(centre(window.Image1->picture()), Qt::blue));
        else
            EXPECT_FALSE(window.Image1->hasPicture());
    }
}

TEST_F(AnimGifTest, AFolderThatCannotBeReadShowsThePlainError)
{
    chooseFolder(path("ok"));
    writeImage(path("ok/a.jpg"), solidImage(32, 24, Qt::red), "JPG");
    chooseFolder(path("ok"));
    ASSERT_TRUE(window.Image1->hasPicture());
    // A link to itself: opening it fails even for root.
    ASSERT_EQ(::symlink("loop", QFile::encodeName(path("loop")).constData()), 0);
    dialogs->folder(path("loop")).ok();
    window.cmddir_Click();
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_TRUE(dialogs->last().text.contains(path("loop")));
    EXPECT_EQ(dialogs->last().buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
    EXPECT_FALSE(window.Image1->hasPicture());
    EXPECT_EQ(window.lstFiles->count(), 1);
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(AnimGifTest, ARealClickOnAnEntryPreviewsIt)
{
    show();
    picture(QStringLiteral("a.jpg"), Qt::red);
    picture(QStringLiteral("b.jpg"), Qt::green);
    chooseFolder(folder.path());
    ASSERT_TRUE(near(centre(window.Image1->picture()), Qt::green));

    auto click = [&](int row) {
        const QRect rect = window.lstFiles->visualItemRect(window.lstFiles->item(row));
        QTest::mouseClick(window.lstFiles->viewport(), Qt::LeftButton, {}, rect.center());
    };
    click(0);
    EXPECT_TRUE(near(centre(window.Image1->picture()), Qt::red));

    // Gone since it was listed: the plain error, no stale preview, and the
    // window goes on.
    ASSERT_TRUE(QFile::remove(path("b.jpg")));
    dialogs->ok();
    click(1);
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_TRUE(dialogs->last().text.contains(path("b.jpg")));
    EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
    EXPECT_FALSE(window.Image1->hasPicture());
    click(0);
    EXPECT_TRUE(near(centre(window.Image1->picture()), Qt::red));
    EXPECT_EQ(window.lstFiles->count(), 2);
}

TEST_F(AnimGifTest, TheDelayBoxTakesDigitsAndIsCheckedWhenLeft)
{
    show();
    window.txtdelay->setFocus();
    window.txtdelay->clear();
    QTest::keyClicks(window.txtdelay, QStringLiteral("a1b 2.c3"));
    EXPECT_EQ(window.txtdelay->text(), QStringLiteral("123"));

    window.txtdelay->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("12x"));
    window.txtdelay->paste();
    EXPECT_TRUE(window.txtdelay->text().isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("250"));
    window.txtdelay->paste();
    EXPECT_EQ(window.txtdelay->text(), QStringLiteral("250"));

    struct LeaveCase {
        const char* code;
        const char* typed;
        const char* message; // nullptr: none
        const char* after;
    };
    const LeaveCase cases[] = {
        { "eng", "60001", "Exceeding the limit (60000)!", "100" },
        { "bm", "99999", "Mlebihi had (60000)!", "100" },
        { "eng", "60000", nullptr, "60000" },
        { "eng", "", nullptr, "" },
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.typed);
        main.language = QString::fromLatin1(c.code);
        window.txtdelay->setFocus();
        window.txtdelay->clear();
        QTest::keyClicks(window.txtdelay, QString::fromLatin1(c.typed));
        const qsizetype before = dialogs->calls().size();
        if (c.message)
            dialogs->ok();
        QTest::keyClick(window.txtdelay, Qt::Key_Tab); // focus moves on
        EXPECT_EVENTUALLY_EQ(window.txtdelay->hasFocus(), c.message != nullptr);
        QCoreApplication::processEvents(); // the check runs once the focus has moved
        EXPECT_EQ(window.txtdelay->text(), QString::fromLatin1(c.after));
        if (c.message) {
            ASSERT_EQ(dialogs->calls().size(), before + 1);
            EXPECT_EQ(dialogs->last().title, QStringLiteral("Lumaro"));
            EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs->last().icon, MessageIcon::Critical);
        } else {
            EXPECT_EQ(dialogs->calls().size(), before);
        }
    }
}

// Composes paths for the root folder without touching anything under it.
class RootAnimGif : public frm_AnimGif {
public:
    using frm_AnimGif::frm_AnimGif;
    QStringList listed;
    QStringList previewed;
    QStringList written;

protected:
    FolderListing listFolder(const QString& chosen) override
    {
        listed << chosen;
        return FolderListing::ofEntries(
            { { QStringLiteral("a.jpg"), {} }, { QStringLiteral("b.txt"), {} } });
    }
    StdPicture loadPreview(const QString& path) override
    {
        previewed << path;
        return { solidImage(4, 3, Qt::red), QSize(4, 3) };
    }
    bool writeGif(
        const QStringList& paths, const std::vector<int32_t>&, const QString& target) override
    {
        written << paths << target;
        return true;
    }
};

TEST(AnimGifRootTest, EntriesAndTheTargetDoubleTheSeparatorAfterTheRoot)
{
    ActivationTracker::instance().reset();
    TempHome home;
    ScopedDialogs dialogs;
    StubMainWindow main;
    RootAnimGif window(main);
    window.Form_Activate();

    dialogs->folder(QStringLiteral("/"));
    window.cmddir_Click();
    EXPECT_EQ(window.listed, QStringList { "/" });
    EXPECT_EQ(window.previewed, QStringList { "//a.jpg" });
    EXPECT_EQ(entries(window.lstFiles), (std::vector<Entry> { { "//a.jpg", 100 } }));
    dialogs->ok();
    window.cmdCreate_Click();
    EXPECT_EQ(window.written, (QStringList { "//a.jpg", "//Lumaro-anim.gif" }));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("Animated GIF file created successfully!"));
}

struct ResizeCase {
    bool background;
    bool framesShown;
    int clientHeight; // pixels
    int listHeight;
    int previewHeight;
};

TEST_F(AnimGifTest, WithABackgroundTheListAndPreviewFollowTheWindowHeight)
{
    show();
    picture(QStringLiteral("a.jpg"), Qt::red);
    const ResizeCase cases[] = {
        { false, true, 500, 407, 409 }, // no background: the design heights stay
        { true, false, 500, 407, 409 }, // frames hidden: left alone
        { true, true, 600, 437, 428 }, // 9000 - 2440 and 9000 - 2580 twips
        { true, true, 150, 0, 0 }, // shorter than the margins
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.clientHeight);
        if (c.background)
            writeImage(
                home.file(QStringLiteral("bg/animbg.jpg")), solidImage(32, 20, Qt::green), "jpg");
        if (c.framesShown)
            chooseFolder(folder.path());
        else
            window.Command1_Click();
        window.resize(956, c.clientHeight + window.menuBar()->height());
        EXPECT_EVENTUALLY_EQ(window.client().height(), c.clientHeight);
        window.Form_Resize();
        EXPECT_EQ(window.lstFiles->height(), c.listHeight);
        EXPECT_EQ(window.Shape1->height(), c.previewHeight);
        EXPECT_EQ(window.Image1->height(), c.previewHeight);
        EXPECT_EQ(window.Image1->width(), 593);
        const QColor painted = window.client().image().toQImage().pixelColor(940, 20);
        EXPECT_EQ(near(painted, Qt::green), c.background);
    }
}

} // namespace

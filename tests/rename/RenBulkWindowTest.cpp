/*
 * Drives the bulk-rename window through its handlers, with every dialog scripted in advance.
 * Choosing a folder lists its plain, visible files in the Before list, sorted by name. Renaming
 * gives each file a new name made of the prefix, a four-digit counter and the old ending, shows
 * the new names in the After list while the done message is up, and then returns the window to its
 * starting state. The fixture's rename() queues answers for any earlier questions and captures the
 * After list at the done message. Tests also cover both languages, collisions, files gone since
 * listing, the file limit, unreadable folders and names, key filtering, resizing and closing.
 */
#include "ActivationTracker.h"
#include "BusyPointer.h"
#include "FolderListing.h"
#include "PictureSurface.h"
#include "StubMainWindow.h"
#include "TestSupport.h"
#include "frm_RenBulk.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <utility>

namespace {

// Item texts in list order.
QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Everything in a folder, hidden files and sub-folders included.
QStringList contents(const QString& folder)
{
    // Sorted by name, so comparisons with fixed lists do not depend on the order the directory
    // gives.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The After list as it stands when the done message comes up.
struct AfterAtDone {
    QStringList entries;
    bool shown = false;
};

class RenBulkTest : public ::testing::Test {
protected:
    // The tracker is shared across tests, so it is reset before each one.
    void SetUp() override { ActivationTracker::instance().reset(); }

    QString path(const QString& name) const { return folder.filePath(name); }
    void chooseFolder(const QString& chosen)
    {
        // The folder answer must be queued before the click, since the dialog opens inside
        // cmddir_Click().
        dialogs->folder(chosen);
        window.cmddir_Click();
    }
    // Renames with `prefix`, answering the messages that come before the done
    // message as given, and records the After list as the done message shows.
    AfterAtDone rename(const QString& prefix, const QList<MessageAnswer>& before = {})
    {
        AfterAtDone seen;
        std::function<void()> step = [&] {
            seen.entries = items(window.lstFiles2);
            seen.shown = !window.lstFiles2->isHidden();
        };
        // Wraps the capture once per earlier message. Each wrapper runs during one message and
        // registers the next step for the dialog after it. With one earlier message, the outer
        // step runs during that message and the capture runs during the done message.
        for (qsizetype i = 0; i < before.size(); ++i)
            step = [this, next = std::move(step)] { dialogs->during(next); };
        dialogs->during(step);
        // Answers are queued in the order the messages appear, with the done message's Ok last.
        // All of this must be set up before cmdRen_Click(), because the dialogs open inside it.
        for (MessageAnswer answer : before) {
            if (answer == MessageAnswer::Yes)
                dialogs->yes();
            else if (answer == MessageAnswer::No)
                dialogs->no();
            else
                dialogs->ok();
        }
        dialogs->ok();
        window.txtname->setText(prefix);
        window.cmdRen_Click();
        // The callbacks fill seen before cmdRen_Click() returns.
        return seen;
    }
    void expectDone(const QString& text)
    {
        // The done message is the last dialog of a run.
        const auto& done = dialogs->last();
        EXPECT_EQ(done.title, QStringLiteral("Lumaro"));
        EXPECT_EQ(done.text, text);
        EXPECT_EQ(done.icon, MessageIcon::Information);
    }
    // Both a finished run and Clear must leave the window in this state.
    void expectStartingState()
    {
        EXPECT_EQ(window.lstFiles1->count(), 0);
        EXPECT_EQ(window.lstFiles2->count(), 0);
        EXPECT_TRUE(window.lstFiles1->isHidden());
        EXPECT_TRUE(window.lstFiles2->isHidden());
        EXPECT_TRUE(window.txtDirectory->text().isEmpty());
        EXPECT_TRUE(window.txtname->text().isEmpty());
    }

    // Members are built in order and destroyed in reverse. So the temporary home and the scripted
    // dialogs exist before the window is built, and main outlives the window that refers to it.
    TempHome home;
    ScopedDialogs dialogs; // every dialog must be scripted
    QTemporaryDir folder;
    StubMainWindow main;
    frm_RenBulk window { main };
};

struct Captions {
    const char* code;
    QStringList texts; // window, prefix, folder, Before, After, Rename, Clear, Dir, Exit
};

QStringList captionsOf(const frm_RenBulk& w)
{
    // Same order as Captions::texts.
    return { w.windowTitle(), w.Label1_0->text(), w.Label1_2->text(), w.Label3->text(),
        w.Label2->text(), w.cmdRen->text(), w.cmdclr->text(), w.cmddir->text(),
        w.mnu_exit->text() };
}

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST_F(RenBulkTest, DesignCaptionsThenEachLanguageOnActivation)
{
    // Before activation the window shows its design captions.
    EXPECT_EQ(captionsOf(window),
        (QStringList { " Renaming File in Bulk", "New Prefix Name", "Folder:", "Before", "After",
            "Rename", "Clear", "Dir", "&Exit" }));
    EXPECT_EQ(window.objectName(), QStringLiteral("frm_RenBulk"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // 14340 and 8910 twips at 15 twips per pixel give 956 and 594.
    EXPECT_EQ(window.client().size(), QSize(956, 594)); // 14340 x 8910 twips
    EXPECT_EQ(window.lstFiles1->geometry(), QRect(32, 168, 425, 405));
    EXPECT_EQ(window.lstFiles2->geometry(), QRect(496, 168, 425, 405));

    const Captions cases[] = {
        { "eng",
            { " Rename File in Bulk", "New Prefix Name", "Directory", "Before", "After", "Rename",
                "Clear", "Dir", "Exit" } },
        { "bm",
            { " Menamakan Fail Secara Pukal", "Nama Awalan Baru", "Direktori", "Sebelum", "Selepas",
                "Nama Semula", "Padam", "Dir", "Keluar" } },
    };
    for (const Captions& c : cases) {
        SCOPED_TRACE(c.code);
        main.language = QString::fromLatin1(c.code);
        // Choosing a folder first shows the Before list, so the checks below see activation hide
        // both lists again.
        chooseFolder(folder.path());
        EXPECT_FALSE(window.lstFiles1->isHidden());
        // Captions follow main.language only when the window is activated.
        window.Form_Activate();
        EXPECT_EQ(captionsOf(window), c.texts);
        // Boxes and lists are announced by their captions.
        EXPECT_EQ(accessibleName(window.txtDirectory), c.texts[2]);
        EXPECT_EQ(accessibleName(window.txtname), c.texts[1]);
        EXPECT_EQ(accessibleName(window.lstFiles1), c.texts[3]);
        EXPECT_EQ(accessibleName(window.lstFiles2), c.texts[4]);
        EXPECT_TRUE(window.lstFiles1->isHidden());
        EXPECT_TRUE(window.lstFiles2->isHidden());
    }
}

TEST_F(RenBulkTest, WorkedExampleInBothLanguages)
{
    const std::pair<const char*, const char*> languages[]
        = { { "eng", "3 files were renamed." }, { "bm", "3 fail telah dinamakan semula." } };
    // Each language gets its own sub-folder, so the second pass starts from fresh files.
    for (const auto& [code, doneText] : languages) {
        SCOPED_TRACE(code);
        main.language = QString::fromLatin1(code);
        const QString dir = path(QString::fromLatin1(code));
        writeText(dir + "/b.jpg", "B");
        writeText(dir + "/a.png", "A");
        writeText(dir + "/c", "C");
        writeText(dir + "/.hidden.jpg", "H"); // neither listed nor renamed
        writeText(dir + "/sub/inner.jpg", "I");

        chooseFolder(dir);
        EXPECT_EQ(window.txtDirectory->text(), dir);
        // Only plain, visible files are listed, sorted by name.
        EXPECT_EQ(
            items(window.lstFiles1), (QStringList { dir + "/a.png", dir + "/b.jpg", dir + "/c" }));
        EXPECT_FALSE(BusyPointer::isBusy());

        // Counters follow the list order and each ending is kept; c has no dot, so it becomes
        // x-0002.c.
        const AfterAtDone after = rename(QStringLiteral("x"));
        EXPECT_TRUE(after.shown);
        EXPECT_EQ(after.entries,
            (QStringList { dir + "/x-0000.png", dir + "/x-0001.jpg", dir + "/x-0002.c" }));
        expectDone(QString::fromUtf8(doneText));
        expectStartingState();

        EXPECT_EQ(contents(dir),
            (QStringList { ".hidden.jpg", "sub", "x-0000.png", "x-0001.jpg", "x-0002.c" }));
        // Each file's contents move with it to its new name.
        EXPECT_EQ(readBytes(dir + "/x-0000.png"), "A");
        EXPECT_EQ(readBytes(dir + "/x-0001.jpg"), "B");
        EXPECT_EQ(readBytes(dir + "/x-0002.c"), "C");
        EXPECT_EQ(contents(dir + "/sub"), QStringList { "inner.jpg" });
    }
}

TEST_F(RenBulkTest, SecondRunWithTheSamePrefixKeepsEveryName)
{
    writeText(path("b.jpg"), "B");
    writeText(path("a.png"), "A");
    writeText(path("c"), "C");
    chooseFolder(folder.path());
    rename(QStringLiteral("x"));

    // The second listing is again x-0000.png, x-0001.jpg, x-0002.c in that order, so each new name
    // equals the old one.
    chooseFolder(folder.path());
    const AfterAtDone after = rename(QStringLiteral("x"));
    // Each file already bears its new name: counted, and left as it is.
    expectDone(QStringLiteral("3 files were renamed."));
    EXPECT_EQ(
        after.entries, (QStringList { path("x-0000.png"), path("x-0001.jpg"), path("x-0002.c") }));
    EXPECT_EQ(contents(folder.path()), (QStringList { "x-0000.png", "x-0001.jpg", "x-0002.c" }));
    EXPECT_EQ(readBytes(path("x-0001.jpg")), "B");
}

TEST_F(RenBulkTest, RenameWithNothingListedReportsZero)
{
    const std::pair<const char*, const char*> languages[]
        = { { "eng", "0 files were renamed." }, { "bm", "0 fail telah dinamakan semula." } };
    for (const auto& [code, doneText] : languages) {
        SCOPED_TRACE(code);
        main.language = QString::fromLatin1(code);
        writeText(path("a.jpg"), "A");
        chooseFolder(folder.path());
        window.txtname->setText(QStringLiteral("x"));
        // Clear empties the lists and the prefix box, so the run that follows has nothing to
        // rename.
        window.cmdclr_Click();
        expectStartingState();
        rename(QString());
        expectDone(QString::fromUtf8(doneText));
        EXPECT_EQ(contents(folder.path()), QStringList { "a.jpg" });
    }
}

TEST_F(RenBulkTest, CancelledFolderChoiceAsksForAFolderAndFocusesTheBox)
{
    struct Notice {
        const char* code;
        const char* title;
        const char* text;
    };
    const Notice cases[] = {
        { "eng", "Lumaro: Invalid Path", "Please specify Source Directory!" },
        { "bm", "Lumaro: Direktori Tidak Sah", "Sila nyatakan Direktori Sumber!" },
    };
    // The window must be active for its focus to be checked.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Notice& c : cases) {
        SCOPED_TRACE(c.code);
        main.language = QString::fromLatin1(c.code);
        // Focus starts elsewhere, so the move to the folder box can be seen.
        window.cmdRen->setFocus();
        // The folder dialog returns no folder, as on cancel, and Ok then answers the notice.
        dialogs->folder(QString()).ok();
        window.cmddir_Click();
        EXPECT_EQ(dialogs->last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(dialogs->last().icon, MessageIcon::Information);
        EXPECT_TRUE(window.txtDirectory->hasFocus());
        EXPECT_TRUE(window.lstFiles1->isHidden());
    }
}

// Composes paths for the root folder without touching anything under it.
class RootRenBulk : public frm_RenBulk {
public:
    using frm_RenBulk::frm_RenBulk;
    // Each hook records what it was asked.
    QStringList listed;
    QStringList lookedUp;
    QList<std::pair<QString, QString>> renamed;

protected:
    // Lists a.jpg and c whatever folder is given.
    FolderListing listFolder(const QString& chosen) override
    {
        listed << chosen;
        return FolderListing::ofEntries(
            { { QStringLiteral("a.jpg"), {} }, { QStringLiteral("c"), {} } });
    }
    // Reports every entry as present.
    bool lookUp(const QString& entry) override
    {
        lookedUp << entry;
        return true;
    }
    // Reports success without renaming anything.
    MaybeFailure renameFile(const QString& from, const QString& to) override
    {
        renamed.append({ from, to });
        return std::nullopt;
    }
};

TEST(RenBulkRootTest, BeforeEntriesDoubleTheSeparatorAfterTheRoot)
{
    // Not a fixture test, so it sets up its own tracker, home and dialogs.
    ActivationTracker::instance().reset();
    TempHome home;
    ScopedDialogs dialogs;
    StubMainWindow main;
    RootRenBulk window(main);

    dialogs->folder(QStringLiteral("/"));
    window.cmddir_Click();
    EXPECT_EQ(window.txtDirectory->text(), QStringLiteral("/"));
    EXPECT_EQ(window.listed, QStringList { "/" });
    // Before entries join the folder and the name with a slash, so the root gives a double slash.
    EXPECT_EQ(items(window.lstFiles1), (QStringList { "//a.jpg", "//c" }));

    window.txtname->setText(QStringLiteral("x"));
    QStringList after;
    dialogs->during([&] { after = items(window.lstFiles2); }).ok();
    window.cmdRen_Click();
    // Lookups use the Before texts as they stand.
    EXPECT_EQ(window.lookedUp, (QStringList { "//a.jpg", "//c" }));
    // Renames and the After list use single-slash paths, with counters in listing order.
    EXPECT_EQ(window.renamed,
        (QList<std::pair<QString, QString>> {
            { "/a.jpg", "/x-0000.jpg" }, { "/c", "/x-0001.c" } }));
    EXPECT_EQ(after, (QStringList { "/x-0000.jpg", "/x-0001.c" }));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("2 files were renamed."));
}

TEST_F(RenBulkTest, TenThousandAndOneFilesStopAtTheLimit)
{
    // Names run from f00000 to f10000, zero-padded to five digits so that name order matches
    // number order.
    for (int i = 0; i <= 10000; ++i) {
        const QByteArray name
            = QFile::encodeName(path(QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0'))));
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    chooseFolder(folder.path());
    ASSERT_EQ(window.lstFiles1->count(), 10001);

    rename(QStringLiteral("x"), { MessageAnswer::Ok }); // the limit message comes first
    const auto& calls = dialogs->calls();
    // The folder choice, the limit message and the done message.
    ASSERT_EQ(calls.size(), 3); // folder, limit, done
    EXPECT_EQ(calls[1].title, QStringLiteral("Lumaro"));
    EXPECT_EQ(calls[1].text, QStringLiteral("The number of files exceeds the limit (9999)!"));
    EXPECT_EQ(calls[1].icon, MessageIcon::Information);
    expectDone(QStringLiteral("10000 files were renamed."));

    // The first 10000 files take counters 0000 to 9999, so f09999 becomes x-9999.txt, and f10000,
    // the next one, keeps its name.
    EXPECT_TRUE(QFileInfo::exists(path("x-0000.txt")));
    EXPECT_TRUE(QFileInfo::exists(path("x-9999.txt")));
    EXPECT_TRUE(QFileInfo::exists(path("f10000.txt"))); // the 10001st keeps its name
    EXPECT_FALSE(QFileInfo::exists(path("f09999.txt")));
    EXPECT_EQ(contents(folder.path()).size(), 10001);
}

struct CollisionCase {
    const char* language;
    bool goOn;
    const char* question; // how the question begins
    const char* done;
    QStringList after;
    QStringList onDisk;
};

TEST_F(RenBulkTest, ACollisionKeepsBothFilesAndAsksWhetherToGoOn)
{
    const CollisionCase cases[] = {
        { "eng", true, "Cannot rename ", "2 files were renamed.", { "x-0000.jpg", "x-0002.jpg" },
            { "b.jpg", "x-0000.jpg", "x-0002.jpg" } },
        { "eng", false, "Cannot rename ", "1 files were renamed.", { "x-0000.jpg" },
            { "b.jpg", "x-0000.jpg", "x-0001.jpg" } },
        { "bm", true, "Tidak dapat menamakan semula ", "2 fail telah dinamakan semula.",
            { "x-0000.jpg", "x-0002.jpg" }, { "b.jpg", "x-0000.jpg", "x-0002.jpg" } },
    };
    for (const CollisionCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.goOn ? " Yes" : " No"));
        main.language = QString::fromLatin1(c.language);
        const QString dir = path(QString::fromLatin1(c.language) + (c.goOn ? "-yes" : "-no"));
        writeText(dir + "/a.jpg", "A");
        writeText(dir + "/b.jpg", "B");
        writeText(dir + "/x-0001.jpg", "earlier"); // b.jpg's new name is taken
        // The listing order is a.jpg, b.jpg, x-0001.jpg. a.jpg becomes x-0000.jpg, and b.jpg's new
        // name is already taken, so the question comes up. On Yes the counter still moves on and
        // the earlier file becomes x-0002.jpg; on No the run stops there with one file renamed.
        chooseFolder(dir);

        const AfterAtDone after
            = rename(QStringLiteral("x"), { c.goOn ? MessageAnswer::Yes : MessageAnswer::No });
        // The question is the dialog just before the done message.
        const auto& question = dialogs->calls()[dialogs->calls().size() - 2];
        EXPECT_EQ(question.title, QStringLiteral("Error"));
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(question.text.startsWith(QString::fromUtf8(c.question) + dir + "/b.jpg"))
            << question.text.toStdString();
        EXPECT_TRUE(question.text.endsWith(QStringLiteral("\nContinue?")));

        expectDone(QString::fromLatin1(c.done));
        QStringList expectedAfter;
        for (const QString& name : c.after)
            expectedAfter << dir + "/" + name;
        // The After list holds only the files actually renamed.
        EXPECT_EQ(after.entries, expectedAfter);
        EXPECT_EQ(contents(dir), c.onDisk);
        EXPECT_EQ(readBytes(dir + "/x-0000.jpg"), "A");
        EXPECT_EQ(readBytes(dir + "/b.jpg"), "B");
        EXPECT_EQ(readBytes(dir + (c.goOn ? "/x-0002.jpg" : "/x-0001.jpg")), "earlier");
        expectStartingState();
    }
}

TEST_F(RenBulkTest, AFileGoneSinceTheListingFailsLikeACollision)
{
    writeText(path("a.jpg"), "A");
    writeText(path("b.jpg"), "B");
    writeText(path("c.jpg"), "C");
    chooseFolder(folder.path());
    // Removed after listing, so the Before list still names it.
    ASSERT_TRUE(QFile::remove(path("a.jpg")));
    // A folder that took a listed file's place is not a file to rename.
    ASSERT_TRUE(QFile::remove(path("b.jpg")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("b.jpg")));

    // Both failures ask a question, and both are answered Yes.
    const AfterAtDone after
        = rename(QStringLiteral("x"), { MessageAnswer::Yes, MessageAnswer::Yes });
    const auto& calls = dialogs->calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_TRUE(calls[1].text.contains(path("a.jpg")));
    EXPECT_TRUE(calls[2].text.contains(path("b.jpg")));
    for (int i : { 1, 2 }) {
        EXPECT_EQ(calls[i].title, QStringLiteral("Error"));
        EXPECT_TRUE(calls[i].text.endsWith(QStringLiteral("\nContinue?")));
    }
    expectDone(QStringLiteral("1 files were renamed."));
    // c.jpg still gets counter 2, because the counter moved on for the two failed files.
    EXPECT_EQ(after.entries, QStringList { path("x-0002.jpg") });
    EXPECT_EQ(contents(folder.path()), (QStringList { "b.jpg", "x-0002.jpg" }));
    EXPECT_TRUE(QFileInfo(path("b.jpg")).isDir());
}

TEST_F(RenBulkTest, APastedPrefixCannotMoveFilesOutOfTheFolder)
{
    const QString inner = path("inner");
    writeText(inner + "/a.jpg", "A");
    chooseFolder(inner);

    // Text set straight into the box, as by pasting, is not filtered, so the prefix can hold ../.
    // The new name would lie outside the folder, so the rename is refused with the usual question,
    // here answered Yes.
    rename(QStringLiteral("../up"), { MessageAnswer::Yes });
    EXPECT_TRUE(dialogs->calls()[1].text.contains(QStringLiteral("../up-0000.jpg")));
    expectDone(QStringLiteral("0 files were renamed."));
    EXPECT_EQ(contents(folder.path()), QStringList { "inner" });
    EXPECT_EQ(contents(inner), QStringList { "a.jpg" });
}

TEST_F(RenBulkTest, AFolderThatCannotBeReadShowsThePlainError)
{
    // A link to itself: opening it fails even for root.
    ASSERT_EQ(::symlink("loop", QFile::encodeName(path("loop")).constData()), 0);
    // Chooses the looping link and answers the error with Ok.
    dialogs->folder(path("loop")).ok();
    window.cmddir_Click();
    // Only the folder dialog and the error.
    ASSERT_EQ(dialogs->calls().size(), 2);
    EXPECT_EQ(dialogs->last().title, QStringLiteral("Error"));
    EXPECT_TRUE(dialogs->last().text.contains(path("loop")));
    EXPECT_EQ(dialogs->last().buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs->last().icon, MessageIcon::None);
    EXPECT_EQ(window.lstFiles1->count(), 0);
    // The busy pointer is restored even though the listing failed.
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(RenBulkTest, AnUnusableNameAsksWhetherToGoOnListing)
{
    const std::pair<bool, QStringList> cases[] = {
        { true, { "a.jpg", "z.jpg" } },
        { false, { "a.jpg" } },
    };
    for (const auto& [goOn, listed] : cases) {
        SCOPED_TRACE(goOn ? "Yes" : "No");
        const QString dir = path(goOn ? "yes" : "no");
        writeText(dir + "/a.jpg", "A");
        writeText(dir + "/z.jpg", "Z");
        // Not valid UTF-8: the name cannot be held as text, so it cannot be listed.
        const QByteArray bad = QFile::encodeName(dir) + "/m\xff.jpg"; // listed between a and z
        const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);

        bool busyDuringQuestion = false;
        // The outer callback runs during the folder dialog and registers the inner one for the
        // next dialog, the question. The inner one records whether the busy pointer is still on.
        dialogs->during(
            [&] { dialogs->during([&] { busyDuringQuestion = BusyPointer::isBusy(); }); });
        dialogs->folder(dir);
        // Yes lists the rest of the folder, z.jpg included; No stops the listing with only a.jpg.
        if (goOn)
            dialogs->yes();
        else
            dialogs->no();
        window.cmddir_Click();
        const auto& question = dialogs->last();
        EXPECT_EQ(question.title, QStringLiteral("Error"));
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_TRUE(question.text.endsWith(QStringLiteral("\nContinue?")));
        EXPECT_TRUE(busyDuringQuestion);
        EXPECT_FALSE(BusyPointer::isBusy());
        QStringList expected;
        for (const QString& name : listed)
            expected << dir + "/" + name;
        EXPECT_EQ(items(window.lstFiles1), expected);
        ::unlink(bad.constData()); // the temporary folder's clean-up cannot name it
    }
}

TEST_F(RenBulkTest, PrefixBoxFiltersTypedKeysButNotPastedText)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Spaces, dots and slashes are dropped as they are typed; letters, '-', '_' and '&' stay.
    QTest::keyClicks(window.txtname, QStringLiteral("a b.c-_&/Z"));
    EXPECT_EQ(window.txtname->text(), QStringLiteral("abc-_&Z"));

    window.txtname->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral(" ../x "));
    // Pasted text reaches the box unchanged.
    window.txtname->paste();
    EXPECT_EQ(window.txtname->text(), QStringLiteral(" ../x "));

    window.txtname->clear();
    // Typing stops at 100 characters.
    QTest::keyClicks(window.txtname, QString(120, QLatin1Char('a')));
    EXPECT_EQ(window.txtname->text().size(), 100);
}

struct ResizeCase {
    bool background;
    int clientHeight; // pixels
    int listHeight;
};

TEST_F(RenBulkTest, WithABackgroundTheListsFollowTheWindowHeight)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // With a background, the list height is the client height in twips (15 per pixel) less 2800.
    // For 500 px: 7500 - 2800 = 4700 twips, and 4700 / 15 gives 313. 150 px is 2250 twips, less
    // than the margin, so the height is 0.
    const ResizeCase cases[] = {
        { false, 500, 405 }, // no background: the design height stays
        { true, 500, 313 }, // 7500 - 2800 twips
        { true, 150, 0 }, // shorter than the margin
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.clientHeight);
        // The background file stays in place for the later cases.
        if (c.background)
            writeImage(
                home.file(QStringLiteral("bg/renbulk.jpg")), solidImage(32, 20, Qt::green), "jpg");
        // The menu bar height is added so that the client area gets the wanted height.
        window.resize(956, c.clientHeight + window.menuBar()->height());
        EXPECT_EVENTUALLY_EQ(window.client().height(), c.clientHeight);
        window.Form_Resize();
        EXPECT_EQ(window.lstFiles1->height(), c.listHeight);
        EXPECT_EQ(window.lstFiles2->height(), c.listHeight);
        EXPECT_EQ(window.lstFiles1->width(), 425);
        // The client surface should show green only when a background image was found.
        const QColor painted = window.client().image().toQImage().pixelColor(400, c.clientHeight / 2);
        EXPECT_EQ(painted.green() > 200 && painted.red() < 60, c.background);
    }
}

TEST_F(RenBulkTest, ExitAndTheCloseBoxGiveTheMainWindowBack)
{
    for (bool closeBox : { false, true }) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit");
        // The main window is disabled first, so re-enabling it can be seen on each pass.
        main.enabled = false;
        window.show();
        if (closeBox)
            window.close();
        else
            window.mnu_exit->trigger();
        EXPECT_TRUE(main.enabled);
        EXPECT_TRUE(window.isHidden());
    }
    // Each pass repaints the main window once.
    EXPECT_EQ(main.repaints, 2);
}

} // namespace

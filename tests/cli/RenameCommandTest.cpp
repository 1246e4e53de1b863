// lumaro rename: the window's names, its renames that never replace a file,
// and a dry run that shows the names without touching the folder.
#include "ActivationTracker.h"
#include "CliFolders.h"
#include "LumaroProcess.h"
#include "StubMainWindow.h"
#include "frm_RenBulk.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class RenameCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeText(folders.src + QStringLiteral("/b.jpg"), "B");
        writeText(folders.src + QStringLiteral("/a.png"), "A");
        writeText(folders.src + QStringLiteral("/c"), "C");
    }

    QString in(const QString& name) const { return folders.src + QLatin1Char('/') + name; }

    CliFolders folders;
};

TEST_F(RenameCommandTest, ADryRunShowsTheWindowsNamesAndTouchesNothing)
{
    const LumaroResult result
        = runLumaro({ "rename", folders.src, "--prefix", "holiday", "--dry-run" }, folders.home());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, QString());
    const QStringList pairs = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(pairs,
        (QStringList { in("a.png") + " → " + in("holiday-0000.png"),
            in("b.jpg") + " → " + in("holiday-0001.jpg"),
            in("c") + " → " + in("holiday-0002.c") }));
    EXPECT_EQ(filesIn(folders.src), (QStringList { "a.png", "b.jpg", "c" }));
    EXPECT_EQ(readBytes(in("a.png")), "A");

    // The window, on the same folder, gives the files the names shown.
    ActivationTracker::instance().reset();
    ScopedDialogs dialogs;
    StubMainWindow main;
    frm_RenBulk window(main);
    dialogs->folder(folders.src);
    window.cmddir_Click();
    QStringList after;
    dialogs->during([&] {
        for (int i = 0; i < window.lstFiles2->count(); ++i)
            after << window.lstFiles2->item(i)->text();
    });
    dialogs->ok();
    window.txtname->setText(QStringLiteral("holiday"));
    window.cmdRen_Click();
    QStringList shown;
    for (const QString& pair : pairs)
        shown << pair.section(QStringLiteral(" → "), 1);
    EXPECT_EQ(after, shown);
    EXPECT_EQ(filesIn(folders.src),
        (QStringList { "holiday-0000.png", "holiday-0001.jpg", "holiday-0002.c" }));
}

TEST_F(RenameCommandTest, RenamesAndReportsInEitherLanguage)
{
    const LumaroResult malay
        = runLumaro({ "rename", folders.src, "--prefix", "x", "--lang", "bm" }, folders.home());
    EXPECT_EQ(malay.status, 0);
    EXPECT_EQ(malay.err, QString());
    EXPECT_EQ(malay.out, QStringLiteral("3 fail telah dinamakan semula.\n"));
    EXPECT_EQ(filesIn(folders.src), (QStringList { "x-0000.png", "x-0001.jpg", "x-0002.c" }));

    const LumaroResult english
        = runLumaro({ "rename", folders.src, "--prefix", "y" }, folders.home());
    EXPECT_EQ(english.out, QStringLiteral("3 files were renamed.\n"));
}

// A new name that is taken: that file keeps its name and is reported, the
// others are renamed, the status is 1.
// On a terminal each rename shows its place, wiped before the report.
TEST_F(RenameCommandTest, AProgressLineOnATerminal)
{
    const LumaroResult result
        = runLumaroOnTerminal({ "rename", folders.src, "--prefix", "p" }, folders.home());
    EXPECT_EQ(result.status, 0);
    for (const char* line : { "File 1 of 3: a.png", "File 2 of 3: b.jpg", "File 3 of 3: c" })
        EXPECT_TRUE(result.err.contains(QLatin1String(line))) << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith(QStringLiteral("\r\x1b[K"))) << result.err.toStdString();
    EXPECT_TRUE(QFile::exists(in(QStringLiteral("p-0000.png"))));
}

TEST_F(RenameCommandTest, ATakenNameIsReportedAndNothingIsReplaced)
{
    writeText(in(QStringLiteral("x-0001.jpg")), "earlier"); // b.jpg's new name
    const LumaroResult result
        = runLumaro({ "rename", folders.src, "--prefix", "x" }, folders.home());
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.errLines().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(result.err.contains(in(QStringLiteral("b.jpg")))) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("3 files were renamed.\n")); // a.png, c, x-0001.jpg
    // The earlier file, last in the listing, got the next counter.
    EXPECT_EQ(
        filesIn(folders.src), (QStringList { "b.jpg", "x-0000.png", "x-0002.c", "x-0003.jpg" }));
    EXPECT_EQ(readBytes(in(QStringLiteral("b.jpg"))), "B");
    EXPECT_EQ(readBytes(in(QStringLiteral("x-0003.jpg"))), "earlier");
}

// More files than counters: the window's limit notice on standard error, the
// first 10000 names, status 1 (the last file keeps its name).
TEST_F(RenameCommandTest, BeyondTheLimitTheJobDoesNotGetThrough)
{
    const QString folder = folders.folder(QStringLiteral("many"));
    for (int i = 0; i <= 10000; ++i) {
        const QByteArray name = QFile::encodeName(
            folder + QStringLiteral("/f%1.txt").arg(i, 5, 10, QLatin1Char('0')));
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const LumaroResult result
        = runLumaro({ "rename", folder, "--prefix", "x", "--dry-run" }, folders.home());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errLines(),
        QStringList { QStringLiteral("Lumaro: The number of files exceeds the limit (9999)!") });
    const QStringList pairs = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(pairs.size(), 10000);
    EXPECT_EQ(pairs.last(), folder + "/f09999.txt → " + folder + "/x-9999.txt");
    EXPECT_EQ(filesIn(folder).size(), 10001);
}

} // namespace

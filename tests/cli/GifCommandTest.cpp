// lumaro gif: the frames are the pictures the window would list, in its
// order, and the file is what the window's Create GIF writes for them.
#include "CliFolders.h"
#include "GifFileReader.h"
#include "LumaroProcess.h"
#include "cGDIP.h"
#include "cMultiPage.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test gets its own CliFolders. Every source folder, output path and the home passed to
// runLumaro comes from it.
class GifCommandTest : public ::testing::Test {
protected:
    CliFolders folders;
};

// The frames come from both folders in the order given. Within a folder the pictures are sorted by
// name, so a.BMP comes before b.jpg despite its upper-case extension.
TEST_F(GifCommandTest, FramesOfEveryFolderInOrderAsTheWriterJoinsThem)
{
    const QString first = folders.folder(QStringLiteral("one"));
    const QString second = folders.folder(QStringLiteral("two"));
    writePhoto(first + QStringLiteral("/b.jpg"), QSize(48, 32), "jpg", 1);
    writePhoto(first + QStringLiteral("/a.BMP"), QSize(48, 32), "bmp", 2);
    // skip.png and notes.txt are not among the three files handed to the writer below, so the
    // command leaves both out, and the byte comparison fails if either becomes a frame.
    writePhoto(first + QStringLiteral("/skip.png"), QSize(48, 32), "png", 3);
    writeText(first + QStringLiteral("/notes.txt"), "text");
    writePhoto(second + QStringLiteral("/c.jpg"), QSize(40, 40), "jpg", 4);

    // With --delay 50, every frame gets 50, so the reference call below passes 50 once for each of
    // the three files.
    const LumaroResult result
        = runLumaro({ "gif", first, second, "--delay", "50" }, folders.home());
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, QString());
    EXPECT_EQ(result.out, QStringLiteral("Animated GIF file created successfully!\n"));

    // What Create GIF hands the writer for that list.
    const QString expected = folders.path(QStringLiteral("expected.gif"));
    {
        // The reference file is written in-process by the same writer, with a cGDIP that lives
        // only for this block.
        cGDIP gdip;
        ASSERT_TRUE(cMultiPage().SaveMultipageGif(
            { first + QStringLiteral("/a.BMP"), first + QStringLiteral("/b.jpg"),
                second + QStringLiteral("/c.jpg") },
            { 50, 50, 50 }, expected, gdip, 0));
    }
    // Without --out the file goes into the last folder given ("two"), not the first.
    const QString written = second + QStringLiteral("/Lumaro-anim.gif");
    // Byte equality means the command adds, drops and reorders nothing compared with the writer's
    // own output for that list.
    EXPECT_TRUE(readBytes(written) == readBytes(expected));
    const auto gif = readGifFile(written);
    ASSERT_TRUE(gif);
    // Reading the file back checks the frame count, the delay and the loop count, beyond the byte
    // match above.
    ASSERT_EQ(gif->frames.size(), 3u);
    EXPECT_EQ(gif->frames[2].delay, 50);
    EXPECT_EQ(gif->loopCount, 0);
}

// b.jpg holds text under a picture name, so it is found as a picture but fails to decode.
TEST_F(GifCommandTest, APictureThatCannotBeReadIsNamedAndLeftOut)
{
    const QString folder = folders.folder(QStringLiteral("frames"));
    writePhoto(folder + QStringLiteral("/a.jpg"), QSize(32, 24), "jpg", 1);
    writeText(folder + QStringLiteral("/b.jpg"), "corrupt");
    writePhoto(folder + QStringLiteral("/c.jpg"), QSize(32, 24), "jpg", 2);
    const QString out = folders.path(QStringLiteral("anim.gif"));

    // No --delay here, so the default delay applies, and --lang bm switches the success notice to
    // Malay.
    const LumaroResult result
        = runLumaro({ "gif", folder, "--out", out, "--lang", "bm" }, folders.home());
    // One unreadable frame makes the status 1, yet the GIF of the other two is still written and
    // the success notice still printed.
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.errLines().size(), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(result.err.contains(folder + QStringLiteral("/b.jpg")));
    EXPECT_EQ(result.out, QStringLiteral("Fail GIF Animasi berjaya dibina!\n"));
    const auto gif = readGifFile(out);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frames.size(), 2u);
    // 100 is the delay each frame gets when --delay is not given.
    EXPECT_EQ(gif->frames[0].delay, 100);
    // --out sends the file elsewhere, so the folder gets no Lumaro-anim.gif.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Lumaro-anim.gif")));

    // Stopping there writes nothing.
    QFile::remove(out);
    // With --stop-on-error the first failure ends the run: no notice on standard output, the
    // folder unchanged and no --out file.
    const LumaroResult stopped
        = runLumaro({ "gif", folder, "--out", out, "--stop-on-error" }, folders.home());
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.out, QString());
    EXPECT_EQ(filesIn(folder), (QStringList { "a.jpg", "b.jpg", "c.jpg" }));
    EXPECT_FALSE(QFile::exists(out));

    // Nothing left to join: the failure counts, not only the notice after it.
    const QString bad = folders.folder(QStringLiteral("bad"));
    writeText(bad + QStringLiteral("/x.jpg"), "corrupt");
    // When every picture fails there are two error lines: the failure for x.jpg, then the same
    // notice as an empty folder. The status is 1 here, while the notice alone gives 2 in the next
    // test.
    const LumaroResult nothing = runLumaro({ "gif", bad }, folders.home());
    EXPECT_EQ(nothing.status, 1);
    ASSERT_EQ(nothing.errLines().size(), 2) << nothing.err.toStdString();
    EXPECT_TRUE(nothing.errLines()[0].contains(bad + QStringLiteral("/x.jpg")));
    EXPECT_EQ(nothing.errLines()[1], QStringLiteral("Lumaro: No files selected."));
    EXPECT_EQ(filesIn(bad), QStringList { QStringLiteral("x.jpg") });
}

TEST_F(GifCommandTest, TheWindowsNoticesEndWithStatusTwo)
{
    const QString folder = folders.folder(QStringLiteral("frames"));
    // The folder holds only a text file, so every case that gets past option checking finds no
    // pictures.
    writeText(folder + QStringLiteral("/notes.txt"), "text");
    // name labels the case in failure output via SCOPED_TRACE, and err lists the exact
    // standard-error lines expected.
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList err;
    };
    // Two kinds of messages end with status 2: the window's notices, prefixed "Lumaro: ", and
    // option errors, prefixed "lumaro: " and followed by a pointer to --help. The delay case sits
    // one above the 60000 limit it reports.
    const Case cases[] = {
        { "no_pictures", { "gif", folder }, { "Lumaro: No files selected." } },
        { "no_pictures_malay", { "gif", folder, "--lang", "bm" },
            { "Lumaro: Tiada fail yang dipilih." } },
        { "delay_limit", { "gif", folder, "--delay", "60001" },
            { "Lumaro: Exceeding the limit (60000)!" } },
        { "no_delay", { "gif", folder, "--delay", "" }, { "Lumaro: Please specify Delay value!" } },
        { "delay_form", { "gif", folder, "--delay", "1.5" },
            { "lumaro: '--delay' does not take '1.5': a whole number, in hundredths of a second",
                "Try 'lumaro gif --help'." } },
        { "not_a_gif", { "gif", folder, "--out", folders.path("anim.png") },
            { "lumaro: '--out' does not take '" + folders.path("anim.png")
                    + "': the name of a .gif file in an existing folder",
                "Try 'lumaro gif --help'." } },
        { "no_folder", { "gif" },
            { "lumaro: give at least one folder", "Try 'lumaro gif --help'." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LumaroResult result = runLumaro(c.arguments, folders.home());
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.errLines(), c.err);
        EXPECT_EQ(result.out, QString());
    }
    // No case, whatever its message, leaves a file behind in the folder.
    EXPECT_EQ(filesIn(folder), QStringList { QStringLiteral("notes.txt") });
}

} // namespace

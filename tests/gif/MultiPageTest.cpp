/*
 * Exercises cMultiPage, which writes an animated GIF from a list of picture paths with one delay
 * per path and a loop count, by saving into a temporary folder and reading the result back with
 * readGifFile. Before each test the fixture writes three solid 32x24 pictures and records the
 * number of live GDI+ images, so TearDown can check that every save released what it loaded. Tests
 * spy on cGDIP::Error to count reported failures, and use FailingSink to break writes so they can
 * check that a failed save leaves an earlier target untouched.
 */
#include "FailingSink.h"
#include "GdipImage.h"
#include "GifFileReader.h"
#include "Startup.h"
#include "TestSupport.h"
#include "cGDIP.h"
#include "cMultiPage.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Hidden files are listed too, so a leftover partial or temporary file would break the exact list
// comparisons below.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class MultiPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two JPEGs and a BMP, each a different colour, so every frame differs and both loaders
        // are used.
        m_frames = {picture(QStringLiteral("p0.jpg"), Qt::red, "JPG"),
                    picture(QStringLiteral("p1.bmp"), Qt::green, "BMP"),
                    picture(QStringLiteral("p2.jpg"), Qt::blue, "JPG")};
        // Taken after the pictures are written, so the TearDown check counts only images that the
        // test's own saves leave alive.
        m_images = gdiplus::liveImageCount();
    }
    // Every call gives back what it took.
    void TearDown() override
    {
        EXPECT_EQ(gdiplus::liveImageCount(), m_images);
        EXPECT_EQ(gdiplus::liveTokenCount(), 1);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString picture(const QString& name, QColor color, const char* format)
    {
        writeImage(path(name), solidImage(32, 24, color), format);
        return path(name);
    }
    // Each call makes a new cMultiPage, so no writer state carries from one save to the next
    // within a test; the loop count defaults to 0.
    bool save(const QStringList& paths, const std::vector<int32_t>& delays, const QString& target,
              int32_t loop = 0)
    {
        cMultiPage writer;
        return writer.SaveMultipageGif(paths, delays, target, m_gdip, loop);
    }

    QTemporaryDir m_dir;
    cGDIP m_gdip;
    QStringList m_frames;
    int m_images = 0;
};

TEST_F(MultiPageTest, OnePathMakesAOneFrameLoopingGif)
{
    const QString target = path(QStringLiteral("Lumaro-anim.gif"));
    ASSERT_TRUE(save({m_frames[0]}, {100}, target));
    const auto gif = readGifFile(target);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 1u);
    EXPECT_EQ(gif->frames[0].delay, 100);
    EXPECT_EQ(gif->loopCount, 0);
    EXPECT_EQ(gif->screen, QSize(32, 24));
    // A PSNR above 30 dB allows for the colour loss of GIF encoding while still telling the red
    // frame from the others.
    EXPECT_GT(psnr(QImage(m_frames[0]), gif->frames[0].image), 30.0);
}

TEST_F(MultiPageTest, APathThatIsNoPictureIsSkippedWithItsDelay)
{
    writeText(m_frames[1], "not a picture");
    QSignalSpy spy(&m_gdip, &cGDIP::Error);
    const QString target = path(QStringLiteral("Lumaro-anim.gif"));
    ASSERT_TRUE(save(m_frames, {10, 20, 30}, target));
    // The bad middle file is reported through Error signals but does not stop the save.
    EXPECT_EQ(spy.size(), 3) << "the failed load and its two reads";
    const auto gif = readGifFile(target);
    ASSERT_TRUE(gif);
    // The unreadable middle picture is dropped together with its delay, so 10 and 30 remain and
    // the second frame is the blue picture.
    ASSERT_EQ(gif->frames.size(), 2u);
    EXPECT_EQ(gif->frames[0].delay, 10);
    EXPECT_EQ(gif->frames[1].delay, 30);
    EXPECT_GT(psnr(QImage(m_frames[2]), gif->frames[1].image), 30.0);
}

TEST_F(MultiPageTest, TheTargetsExtensionPicksTheEncoder)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("shots.gif"));
    QSignalSpy spy(&m_gdip, &cGDIP::Error);
    // The upper-case extension is accepted, so the extension match ignores case.
    EXPECT_TRUE(save(m_frames, {1, 1, 1}, path(QStringLiteral("ANIM.GIF"))));
    // No extension, an unknown extension, a trailing dot, and a path whose only .gif is an
    // existing folder's name are all refused.
    for (const char* target : {"anim", "shots.gif/anim", "anim.xyz", "anim."}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(save(m_frames, {1, 1, 1}, path(QLatin1String(target))));
    }
    // An empty path list is refused as well, and none of these refusals emits an Error.
    EXPECT_FALSE(save({}, {}, path(QStringLiteral("empty.gif"))));
    EXPECT_EQ(spy.size(), 0);
    // Refused saves create no file at all, not even a partial one.
    EXPECT_EQ(filesIn(m_dir.path()),
              (QStringList {QStringLiteral("ANIM.GIF"), QStringLiteral("p0.jpg"),
                            QStringLiteral("p1.bmp"), QStringLiteral("p2.jpg")}));
    EXPECT_TRUE(QDir(path(QStringLiteral("shots.gif"))).isEmpty());
}

TEST_F(MultiPageTest, AnEarlierFileIsReplacedButKeptWhenTheFirstPictureFails)
{
    const QString target = path(QStringLiteral("Lumaro-anim.gif"));
    writeText(target, "earlier");
    ASSERT_TRUE(save(m_frames, {5, 5, 5}, target));
    const QByteArray written = readBytes(target);
    ASSERT_TRUE(readGifFile(target));
    EXPECT_EQ(readGifFile(target)->frames.size(), 3u);

    QSignalSpy spy(&m_gdip, &cGDIP::Error);
    // A missing first picture fails the whole save, unlike a bad later one, and the earlier GIF
    // keeps every byte.
    EXPECT_FALSE(save({path(QStringLiteral("gone.jpg")), m_frames[1]}, {5, 5}, target));
    EXPECT_EQ(readBytes(target), written);
    EXPECT_EQ(spy.size(), 5) << "three for the load, the append, the flush";
}

TEST_F(MultiPageTest, OnlyTheLow16BitsOfTheLoopCountAreWritten)
{
    const QString target = path(QStringLiteral("Lumaro-anim.gif"));
    // 65539 is 65536 + 3, so it is written as 3, and 65536 is written as 0.
    for (const auto& [given, written] : {std::pair {65536, 0}, std::pair {3, 3}, std::pair {65539, 3}}) {
        SCOPED_TRACE(given);
        ASSERT_TRUE(save({m_frames[0], m_frames[1]}, {5, 5}, target, given));
        EXPECT_EQ(readGifFile(target)->loopCount, written);
    }
}

TEST_F(MultiPageTest, AFailedWriteIsFalseAndLeavesTheEarlierFile)
{
    const QString target = path(QStringLiteral("Lumaro-anim.gif"));
    ASSERT_TRUE(save(m_frames, {5, 5, 5}, target));
    const QByteArray earlier = readBytes(target);
    const int64_t size = earlier.size();
    const QStringList before = filesIn(m_dir.path());
    // Failures come at the first byte, inside the file and at the last byte, and with -1, which
    // OutputWriterTest passes for a failure at sync rather than at a byte.
    for (int64_t failAt : {int64_t(0), size / 3, size / 2, size - 1, int64_t(-1)}) {
        SCOPED_TRACE(failAt);
        // The writer goes through a .part file beside the target, and the sink makes that file
        // fail at the given offset.
        const FailingSink::Scope full(QStringLiteral("Lumaro-anim.gif.part"), failAt);
        // The new delays change the content, so any partially published file would show up in the
        // byte comparison.
        EXPECT_FALSE(save(m_frames, {7, 7, 7}, target));
        EXPECT_EQ(readBytes(target), earlier);
        EXPECT_EQ(filesIn(m_dir.path()), before);
    }
}

TEST_F(MultiPageTest, FileExtensionsAndExistingPaths)
{
    const std::vector<std::pair<const char*, const char*>> extensions = {
        {"/photos/Lumaro-anim.gif", "gif"}, {"/photos/anim.GIF", "GIF"},
        {"/photos/anim", ""}, {"/photo.s/anim", ""}, {"/photos/anim.", ""},
        {"//anim.tar.gz", "gz"}, {"", ""},
    };
    for (const auto& [given, extension] : extensions)
        EXPECT_EQ(cMultiPage::GetFileExtension(QLatin1String(given)), QLatin1String(extension)) << given;
    // PathExists is true for folders as well as files, and false for an empty path.
    EXPECT_FALSE(cMultiPage::PathExists(QString()));
    EXPECT_TRUE(cMultiPage::PathExists(m_frames[0]));
    EXPECT_TRUE(cMultiPage::PathExists(m_dir.path()));
    EXPECT_FALSE(cMultiPage::PathExists(path(QStringLiteral("gone.jpg"))));
}

} // namespace

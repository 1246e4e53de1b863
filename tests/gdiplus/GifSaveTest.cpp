/*
 * Tests saving through the encoders, mainly the multi-frame GIF protocol. A save with MultiFrame
 * opens the file, each SaveAddImage with FrameDimensionTime appends a frame, and SaveAdd with
 * Flush finishes it. Helpers set the delay and loop properties on the first image, and
 * saveAnimation runs the whole protocol, reporting which step failed. Results are read back with
 * readGifFile and FreeImage and compared byte for byte with a GifStreamWriter run by hand. The
 * tests also cover the fitting of frames, the refusal of steps out of order, and that a failed
 * write leaves neither a ".part" file nor a changed earlier file.
 */
#include "EncoderParameters.h"
#include "Encoders.h"
#include "FailingSink.h"
#include "FrameCanvas.h"
#include "FrameQuantizer.h"
#include "GdipSave.h"
#include "GifFileReader.h"
#include "GifStreamWriter.h"
#include "LibraryScope.h"
#include "TestSupport.h"

#include <FreeImage.h>

#include <QDir>
#include <QTemporaryDir>

#include <optional>
#include <random>

namespace {

using namespace gdiplus;

// Scans the list for the encoder's class identifier. With no match it returns a null Guid, which a
// save refuses with InvalidParameter.
Guid encoderFor(EncoderFormat format)
{
    uint32_t count = 0, size = 0;
    GdipGetImageEncodersSize(&count, &size);
    std::vector<EncoderRecord> records(count);
    GdipGetImageEncoders(count, size, records.data());
    for (const EncoderRecord& record : records)
        if (encoderFormatOf(record.classId) == format)
            return record.classId;
    return {};
}

// A block holding the save flag, which a step sets before it is handed over.
struct SaveFlagBlock {
    int32_t flag = 0;
    EncoderParameter parameter {saveFlagParameter(), 1, ValueTypeLong, &flag};
    EncoderParameterBlock block {1, &parameter};
    const EncoderParameterBlock* with(int32_t value)
    {
        flag = value;
        return &block;
    }
};

// Each delay becomes 4 little-endian bytes, so 100 gives 64 00 00 00 and three delays give a
// 12-byte item.
Status setDelays(ImageHandle image, const std::vector<int32_t>& delays)
{
    std::vector<uint8_t> bytes;
    for (int32_t d : delays)
        for (int b = 0; b < 4; ++b)
            bytes.push_back(uint8_t(uint32_t(d) >> (8 * b)));
    const PropertyRecord item {PropertyTag::FrameDelay, uint32_t(bytes.size()),
                               PropertyType::SignedLong, bytes.data()};
    return GdipSetPropertyItem(image, &item);
}

// The loop count is stored in 2 little-endian bytes.
Status setLoop(ImageHandle image, uint16_t loop)
{
    const uint8_t bytes[2] = {uint8_t(loop), uint8_t(loop >> 8)};
    const PropertyRecord item {PropertyTag::LoopCount, 2, PropertyType::Short, bytes};
    return GdipSetPropertyItem(image, &item);
}

// The pictures through the whole protocol: frame 0 carries the delays and
// the loop count, the others are appended, then the flush. The first status
// that is not a success, or the flush's; failedStep names the step.
Status saveAnimation(const QStringList& paths, const QString& target,
                     const std::vector<int32_t>& delays, std::optional<uint16_t> loop,
                     QString* failedStep = nullptr)
{
    const auto failed = [failedStep](const char* step, Status status) {
        if (failedStep)
            *failedStep = QLatin1String(step);
        return status;
    };
    SaveFlagBlock parameters;
    LoadedImage first(paths.front());
    if (first.status)
        return failed("load", first.status);
    // Delays and loop count go on the first image only; appended frames take their delays from its
    // list unless they carry their own.
    setDelays(first.handle, delays);
    if (loop)
        setLoop(first.handle, *loop);
    if (const Status status = GdipSaveImageToFile(first.handle, target, encoderFor(EncoderFormat::Gif),
                                                  parameters.with(SaveFlag::MultiFrame)))
        return failed("save", status);
    for (qsizetype i = 1; i < paths.size(); ++i) {
        LoadedImage frame(paths[i]);
        if (frame.status)
            return failed("load", frame.status);
        if (const Status status = GdipSaveAddImage(first.handle, frame.handle,
                                                   parameters.with(SaveFlag::FrameDimensionTime))) {
            // The file is abandoned: there is nothing left to flush.
            EXPECT_EQ(GdipSaveAdd(first.handle, parameters.with(SaveFlag::Flush)), WrongState);
            return failed("append", status);
        }
    }
    if (const Status status = GdipSaveAdd(first.handle, parameters.with(SaveFlag::Flush)))
        return failed("flush", status);
    return Success;
}

// Pixels LZW cannot shorten, so a few frames make a file larger than the
// writer's 64 KiB buffer.
QImage noise(int width, int height, unsigned seed)
{
    // A seeded mt19937 gives the same noise on every run, so the file sizes the failure test
    // depends on are repeatable.
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random() & 0xFFFFFF);
    return image;
}

// A picture with detail: gradients in two directions, a colour per seed.
QImage pattern(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255 / width + seed * 60) % 256, y * 255 / height,
                                      (seed * 90 + x + y) % 256));
    return image;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are included so that a hidden leftover would be counted. Sorting by name lets
    // whole lists be compared.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Each test gets a fresh temporary folder. m_library is declared after m_dir, so the library scope
// ends before the folder is removed.
class GifSaveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString picture(const QString& name, const QImage& image, const char* format = "BMP")
    {
        writeImage(path(name), image, format);
        return path(name);
    }

    QTemporaryDir m_dir;
    LibraryScope m_library;
};

TEST_F(GifSaveTest, FramesDelaysAndLoopCountReadBack)
{
    const QStringList frames = {picture(QStringLiteral("0.bmp"), pattern(40, 30, 0)),
                                picture(QStringLiteral("1.png"), pattern(40, 30, 1), "PNG"),
                                picture(QStringLiteral("2.jpg"), pattern(40, 30, 2), "JPG")};
    const QString target = path(QStringLiteral("anim.gif"));
    // Loop count 0, which GIF readers take as looping forever.
    ASSERT_EQ(saveAnimation(frames, target, {100, 100, 50}, 0), Success);

    const auto gif = readGifFile(target);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->version, QStringLiteral("GIF89a"));
    EXPECT_EQ(gif->screen, QSize(40, 30));
    EXPECT_EQ(gif->loopCount, 0);
    ASSERT_EQ(gif->frames.size(), 3u);
    const int delays[3] = {100, 100, 50};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gif->frames[size_t(i)].rect, QRect(0, 0, 40, 30));
        EXPECT_EQ(gif->frames[size_t(i)].delay, delays[i]);
        // 30 dB allows for the palette reduction and the JPEG loss of frame 2.
        EXPECT_GT(psnr(QImage(frames[i]), gif->frames[size_t(i)].image), 30.0);
    }
    // A second decoder agrees.
    FIMULTIBITMAP* pages = FreeImage_OpenMultiBitmap(FIF_GIF, QFile::encodeName(target).constData(),
                                                     false, true, true, 0);
    ASSERT_TRUE(pages);
    EXPECT_EQ(FreeImage_GetPageCount(pages), 3);
    FreeImage_CloseMultiBitmap(pages, 0);
    // The three frame pictures and anim.gif.
    EXPECT_EQ(filesIn(m_dir.path()).size(), 4) << "no .part file left";
}

TEST_F(GifSaveTest, AnAppendedFrameWithADelayOfItsOwnKeepsIt)
{
    const QString a = picture(QStringLiteral("a.bmp"), pattern(8, 8, 0));
    const QString target = path(QStringLiteral("anim.gif"));
    SaveFlagBlock parameters;
    // One picture loaded as three separate images, so each can carry properties of its own.
    LoadedImage first(a), second(a), third(a);
    ASSERT_EQ(setDelays(first.handle, {10, 20, 30}), Success);
    // second has no delay property and takes entry 1 of first's list; third keeps its own 70.
    ASSERT_EQ(setDelays(third.handle, {70}), Success);
    ASSERT_EQ(GdipSaveImageToFile(first.handle, target, encoderFor(EncoderFormat::Gif),
                                  parameters.with(SaveFlag::MultiFrame)),
              Success);
    ASSERT_EQ(GdipSaveAddImage(first.handle, second.handle, parameters.with(SaveFlag::FrameDimensionTime)), Success);
    ASSERT_EQ(GdipSaveAddImage(first.handle, third.handle, parameters.with(SaveFlag::FrameDimensionTime)), Success);
    ASSERT_EQ(GdipSaveAdd(first.handle, parameters.with(SaveFlag::Flush)), Success);
    const auto gif = readGifFile(target);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 3u);
    EXPECT_EQ(gif->frames[0].delay, 10);
    EXPECT_EQ(gif->frames[1].delay, 20) << "from the first frame's list";
    EXPECT_EQ(gif->frames[2].delay, 70) << "its own";
    EXPECT_FALSE(gif->loopCount) << "no loop count given, no looping extension";
}

TEST_F(GifSaveTest, OtherSizesAreReducedToFitAndCentredOnBlack)
{
    QImage transparent(40, 20, QImage::Format_ARGB32);
    transparent.fill(qRgba(255, 255, 0, 255));
    // The top-left pixel is fully transparent; the first frame's 40 x 20 size becomes the screen.
    transparent.setPixel(0, 0, qRgba(255, 255, 255, 0));
    const QStringList frames = {picture(QStringLiteral("0.png"), transparent, "PNG"),
                                picture(QStringLiteral("big.bmp"), solidImage(80, 80, Qt::white)),
                                picture(QStringLiteral("small.bmp"), solidImage(10, 10, Qt::red))};
    const QString target = path(QStringLiteral("anim.gif"));
    ASSERT_EQ(saveAnimation(frames, target, {1, 1, 1}, 0), Success);
    const auto gif = readGifFile(target);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 3u);
    EXPECT_EQ(gif->frames[0].image.pixel(0, 0), qRgb(0, 0, 0)) << "transparent over black";
    EXPECT_EQ(gif->frames[0].image.pixel(1, 0), qRgb(255, 255, 0));
    // 80 x 80 into 40 x 20: 20 x 20 at (10, 0).
    const QImage& big = gif->frames[1].image;
    EXPECT_EQ(big.size(), QSize(40, 20));
    for (QPoint black : {QPoint(9, 10), QPoint(30, 10), QPoint(0, 0), QPoint(39, 19)})
        EXPECT_EQ(big.pixel(black), qRgb(0, 0, 0)) << black.x() << "," << black.y();
    for (QPoint white : {QPoint(10, 0), QPoint(29, 19), QPoint(20, 10)})
        EXPECT_EQ(big.pixel(white), qRgb(255, 255, 255)) << white.x() << "," << white.y();
    // 10 x 10 is never enlarged: at (15, 5).
    const QImage& small = gif->frames[2].image;
    // 10 x 10 centred in 40 x 20 lands at ((40 - 10) / 2, (20 - 10) / 2) = (15, 5), so columns 14
    // and 25 are black and columns 15 to 24 are red.
    EXPECT_EQ(small.pixel(14, 10), qRgb(0, 0, 0));
    EXPECT_EQ(small.pixel(15, 5), qRgb(255, 0, 0));
    EXPECT_EQ(small.pixel(24, 14), qRgb(255, 0, 0));
    EXPECT_EQ(small.pixel(25, 14), qRgb(0, 0, 0));
}

TEST(FrameFitTest, ReducedToFitNeverEnlargedAndCentred)
{
    struct Case {
        QSize picture, frame;
        QRect placed;
    };
    // 1 x 1000 shrinks to a height of 20 and a width below 1, kept at 1 and centred at (40 - 1) /
    // 2 = 19. 3000 x 2 likewise gets height 1 at y 9. A zero-width picture gives an empty
    // rectangle.
    for (const Case& c : {Case {{40, 20}, {40, 20}, {0, 0, 40, 20}},
                          Case {{80, 80}, {40, 20}, {10, 0, 20, 20}},
                          Case {{10, 10}, {40, 20}, {15, 5, 10, 10}},
                          Case {{1, 1000}, {40, 20}, {19, 0, 1, 20}},
                          Case {{3000, 2}, {40, 20}, {0, 9, 40, 1}},
                          Case {{0, 10}, {40, 20}, {}}}) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        EXPECT_EQ(fittedFrameRect(c.picture, c.frame), c.placed);
    }
}

TEST_F(GifSaveTest, FramesMadeSideBySideAreTheBytesOfOneAfterTheOther)
{
    QStringList frames;
    for (int i = 0; i < 5; ++i)
        frames << picture(QStringLiteral("%1.bmp").arg(i), pattern(48 + 8 * i, 36, i));
    const QString target = path(QStringLiteral("anim.gif"));
    ASSERT_EQ(saveAnimation(frames, target, {3, 1, 4, 1, 5}, 0), Success);

    // The same file made frame by frame on this thread from the same pieces.
    const QString expected = path(QStringLiteral("expected.gif"));
    Status status = Success;
    // The first frame is 48 x 36, so it sets the screen that the wider frames are fitted into.
    auto writer = GifStreamWriter::open(expected, QSize(48, 36), uint16_t(0), status);
    ASSERT_TRUE(writer);
    const uint16_t delays[5] = {3, 1, 4, 1, 5};
    for (int i = 0; i < 5; ++i) {
        IndexedFrame frame;
        // The same canvas and quantizer as the save path, which makes byte equality the test.
        ASSERT_EQ(quantizeFrame(frameCanvas(QImage(frames[i]).convertToFormat(QImage::Format_RGB32),
                                            QSize(48, 36)),
                                frame),
                  Success);
        ASSERT_EQ(writer->writeFrame(frame, delays[i]), Success);
    }
    ASSERT_EQ(writer->finish(), Success);
    EXPECT_EQ(readBytes(target), readBytes(expected));
}

TEST_F(GifSaveTest, StepsOutOfOrderAreRefusedWithoutTouchingTheDisk)
{
    const QString a = picture(QStringLiteral("a.bmp"), pattern(8, 8, 0));
    const QString target = path(QStringLiteral("anim.gif"));
    const Guid gif = encoderFor(EncoderFormat::Gif);
    SaveFlagBlock parameters;
    LoadedImage first(a), other(a);
    // Before any save has opened a file, appending and flushing are WrongState.
    EXPECT_EQ(GdipSaveAddImage(first.handle, other.handle, parameters.with(SaveFlag::FrameDimensionTime)), WrongState);
    EXPECT_EQ(GdipSaveAdd(first.handle, parameters.with(SaveFlag::Flush)), WrongState);
    // MultiFrame is refused for PNG. A null encoder, an empty path and Flush as the first step are
    // InvalidParameter, and a parameter GUID the GIF encoder does not take is NotImplemented.
    EXPECT_EQ(GdipSaveImageToFile(first.handle, target, encoderFor(EncoderFormat::Png),
                                  parameters.with(SaveFlag::MultiFrame)),
              NotImplemented);
    EXPECT_EQ(GdipSaveImageToFile(first.handle, target, Guid(), nullptr), InvalidParameter);
    EXPECT_EQ(GdipSaveImageToFile(first.handle, QString(), gif, nullptr), InvalidParameter);
    EXPECT_EQ(GdipSaveImageToFile(first.handle, target, gif, parameters.with(SaveFlag::Flush)), InvalidParameter);
    EncoderParameter quality {Guid::fromString(QStringLiteral("{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}")), 1, ValueTypeLong, &parameters.flag};
    const EncoderParameterBlock unknown {1, &quality};
    EXPECT_EQ(GdipSaveImageToFile(first.handle, target, gif, &unknown), NotImplemented);
    // Only a.bmp: none of the refused calls created a file.
    EXPECT_EQ(filesIn(m_dir.path()), QStringList {QStringLiteral("a.bmp")});

    ASSERT_EQ(GdipSaveImageToFile(first.handle, target, gif, parameters.with(SaveFlag::MultiFrame)), Success);
    // A second MultiFrame while a file is open is WrongState; Flush and FrameDimensionTime handed
    // to the wrong call are InvalidParameter.
    EXPECT_EQ(GdipSaveImageToFile(first.handle, target, gif, parameters.with(SaveFlag::MultiFrame)), WrongState);
    EXPECT_EQ(GdipSaveAddImage(first.handle, other.handle, parameters.with(SaveFlag::Flush)), InvalidParameter);
    EXPECT_EQ(GdipSaveAdd(first.handle, parameters.with(SaveFlag::FrameDimensionTime)), InvalidParameter);
    EXPECT_FALSE(QFile::exists(target)) << "nothing under the name before the flush";
    ASSERT_EQ(GdipSaveAdd(first.handle, parameters.with(SaveFlag::Flush)), Success);
    // After the flush the session is over, so further steps are WrongState and the file holds only
    // the first frame.
    EXPECT_EQ(GdipSaveAddImage(first.handle, other.handle, parameters.with(SaveFlag::FrameDimensionTime)), WrongState);
    EXPECT_EQ(GdipSaveAdd(first.handle, parameters.with(SaveFlag::Flush)), WrongState);
    ASSERT_TRUE(readGifFile(target));
    EXPECT_EQ(readGifFile(target)->frames.size(), 1u);
}

TEST_F(GifSaveTest, SavesOneFrameInEveryFormatOfTheList)
{
    // A transparent pixel goes through every writer; a null parameter block saves one frame.
    QImage alpha = pattern(12, 10, 3).convertToFormat(QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(255, 255, 255, 0));
    LoadedImage image(picture(QStringLiteral("a.png"), alpha, "PNG"));
    struct Case {
        EncoderFormat format;
        const char* name;
        FREE_IMAGE_FORMAT written;
    };
    for (const Case& c : {Case {EncoderFormat::Bmp, "out.bmp", FIF_BMP}, Case {EncoderFormat::Jpeg, "out.jpg", FIF_JPEG},
                          Case {EncoderFormat::Gif, "out.gif", FIF_GIF}, Case {EncoderFormat::Tiff, "out.tif", FIF_TIFF},
                          Case {EncoderFormat::Png, "out.png", FIF_PNG}}) {
        SCOPED_TRACE(c.name);
        const QString target = path(QLatin1String(c.name));
        ASSERT_EQ(GdipSaveImageToFile(image.handle, target, encoderFor(c.format), nullptr), Success);
        const QByteArray native = QFile::encodeName(target);
        // The type is read from the content, so this checks that each encoder writes its own
        // format whatever the name.
        EXPECT_EQ(FreeImage_GetFileType(native.constData(), 0), c.written);
        FIBITMAP* back = FreeImage_Load(c.written, native.constData(), 0);
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetWidth(back), 12u);
        EXPECT_EQ(FreeImage_GetHeight(back), 10u);
        FreeImage_Unload(back);
    }
    // a.png and the five outputs.
    EXPECT_EQ(filesIn(m_dir.path()).size(), 6) << "no .part file left";
}

TEST_F(GifSaveTest, AFailedWriteLeavesNoPartialFileAndTheEarlierFileAsItWas)
{
    QStringList frames;
    for (unsigned i = 0; i < 6; ++i)
        frames << picture(QStringLiteral("%1.bmp").arg(i), noise(160, 120, i));
    const QString target = path(QStringLiteral("anim.gif"));
    // A probe save measures the file. It must exceed two of the writer's 64 KiB buffers, so the
    // failure points spread over more than one buffer's worth of bytes.
    ASSERT_EQ(saveAnimation(frames, path(QStringLiteral("probe.gif")), {5}, 0), Success);
    const int64_t size = QFileInfo(path(QStringLiteral("probe.gif"))).size();
    QFile::remove(path(QStringLiteral("probe.gif")));
    ASSERT_GT(size, 2 * 64 * 1024);
    // This earlier content must survive every failed save.
    writeText(target, "an earlier animation");
    const QStringList before = filesIn(m_dir.path());

    struct Point {
        const char* where;
        int64_t failAt; // -1: at the sync
        const char* step; // the step that meets the failure, where it is sure
    };
    // Writes to "anim.gif.part" fail at a byte offset or at the sync. Offsets 0 and 10 are met
    // while appending, the last byte and the sync at the flush. Where the middle is met depends on
    // buffering, so its step is not checked.
    for (const Point& point : {Point {"start", 0, "append"}, Point {"header", 10, "append"},
                               Point {"middle", size / 2, nullptr},
                               Point {"last byte", size - 1, "flush"}, Point {"sync", -1, "flush"}}) {
        SCOPED_TRACE(point.where);
        const FailingSink::Scope full(QStringLiteral("anim.gif.part"), point.failAt);
        QString step;
        EXPECT_EQ(saveAnimation(frames, target, {5}, 0, &step), Win32Error);
        if (point.step) {
            EXPECT_EQ(step, QLatin1String(point.step));
        }
        EXPECT_EQ(readBytes(target), QByteArray("an earlier animation"));
        EXPECT_EQ(filesIn(m_dir.path()), before);
    }
    // A folder that cannot hold the file: below a regular file.
    QString step;
    // A path below a regular file fails at the save step, before any frame is appended.
    EXPECT_NE(saveAnimation(frames, path(QStringLiteral("0.bmp/anim.gif")), {5}, 0, &step), Success);
    EXPECT_EQ(step, QStringLiteral("save"));
    EXPECT_EQ(filesIn(m_dir.path()), before);
}

TEST_F(GifSaveTest, DisposingAnImageThatHoldsAFileOpenAbandonsTheFile)
{
    const QString target = path(QStringLiteral("anim.gif"));
    writeText(target, "earlier");
    SaveFlagBlock parameters;
    {
        LoadedImage first(picture(QStringLiteral("a.bmp"), pattern(8, 8, 0)));
        ASSERT_EQ(GdipSaveImageToFile(first.handle, target, encoderFor(EncoderFormat::Gif),
                                      parameters.with(SaveFlag::MultiFrame)),
                  Success);
        // While the session is open the bytes go to target + ".part"; disposing the image deletes
        // it and leaves the target as it was.
        EXPECT_TRUE(QFile::exists(target + QStringLiteral(".part")));
    }
    EXPECT_EQ(readBytes(target), QByteArray("earlier"));
    EXPECT_EQ(filesIn(m_dir.path()), (QStringList {QStringLiteral("a.bmp"), QStringLiteral("anim.gif")}));
}

} // namespace

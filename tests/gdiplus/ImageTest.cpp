#include "LibraryScope.h"
#include "PixelFormats.h"
#include "TestSupport.h"

#include <FreeImage.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace gdiplus;

// Qt has no TIFF writer here; FreeImage has.
void writeTiff(const QString& path, const QImage& image)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(rgb.bits(), rgb.width(), rgb.height(),
                                                    int(rgb.bytesPerLine()), 32, FI_RGBA_RED_MASK,
                                                    FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, true);
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(bitmap);
}

TEST(ImageTest, LoadsEachFormatWithItsSizeAndPixelFormat)
{
    QTemporaryDir dir;
    QImage alpha(6, 3, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 128));
    writeImage(dir.filePath(QStringLiteral("a.png")), alpha, "PNG");
    writeImage(dir.filePath(QStringLiteral("b.jpg")), solidImage(7, 5, Qt::blue), "JPG");
    writeImage(dir.filePath(QStringLiteral("c.bmp")), solidImage(3, 9, Qt::green), "BMP");
    writeTiff(dir.filePath(QStringLiteral("d.tif")), solidImage(2, 2, Qt::white));
    writeImage(dir.filePath(QStringLiteral("e.gif")), solidImage(5, 4, Qt::red), "PNG"); // a PNG named .gif
    struct Case {
        const char* file;
        uint32_t width, height;
        bool alpha;
    };
    const LibraryScope library;
    for (const Case& c : {Case {"a.png", 6, 3, true}, Case {"b.jpg", 7, 5, false},
                          Case {"c.bmp", 3, 9, false}, Case {"d.tif", 2, 2, false},
                          Case {"e.gif", 5, 4, false}}) {
        SCOPED_TRACE(c.file);
        LoadedImage image(dir.filePath(QLatin1String(c.file)));
        ASSERT_EQ(image.status, Success);
        uint32_t width = 0, height = 0;
        float w = 0, h = 0;
        int32_t format = 0;
        EXPECT_EQ(GdipGetImageWidth(image.handle, &width), Success);
        EXPECT_EQ(GdipGetImageHeight(image.handle, &height), Success);
        EXPECT_EQ(GdipQueryDimensions(image.handle, &w, &h), Success);
        EXPECT_EQ(GdipQueryPixelFormat(image.handle, &format), Success);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(w, float(c.width));
        EXPECT_EQ(h, float(c.height));
        EXPECT_EQ(pixelformat::hasAlpha(format), c.alpha) << format;
    }
    EXPECT_EQ(liveImageCount(), 0);
}

TEST(ImageTest, RefusesWhatIsNotADecodablePicture)
{
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("notes.jpg")), "just some text, not a picture at all");
    writeText(dir.filePath(QStringLiteral("empty.png")), "");
    QDir(dir.path()).mkdir(QStringLiteral("folder.png"));
    const LibraryScope library;
    for (const char* name : {"missing.png", "notes.jpg", "empty.png", "folder.png"}) {
        SCOPED_TRACE(name);
        ImageHandle image = 77;
        EXPECT_NE(GdipLoadImageFromFile(dir.filePath(QLatin1String(name)), &image), Success);
        EXPECT_EQ(image, 0u);
    }
    ImageHandle image = 77;
    EXPECT_EQ(GdipLoadImageFromFile(QString(), &image), InvalidParameter);
    EXPECT_EQ(GdipLoadImageFromFile(dir.filePath(QStringLiteral("missing.png")), &image), FileNotFound);
    EXPECT_EQ(liveImageCount(), 0);
}

TEST(ImageTest, PropertyItemsAreCopiedAndCheckedAgainstTheirType)
{
    QTemporaryDir dir;
    writeImage(dir.filePath(QStringLiteral("a.png")), solidImage(2, 2, Qt::red), "PNG");
    const LibraryScope library;
    LoadedImage image(dir.filePath(QStringLiteral("a.png")));
    ASSERT_EQ(image.status, Success);

    uint8_t delays[8] = {100, 0, 0, 0, 50, 0, 0, 0};
    const PropertyRecord item {PropertyTag::FrameDelay, 8, PropertyType::SignedLong, delays};
    ASSERT_EQ(GdipSetPropertyItem(image.handle, &item), Success);
    delays[0] = 1; // the library holds its own copy
    uint16_t type = 0;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(GdipQueryPropertyItem(image.handle, PropertyTag::FrameDelay, &type, &bytes), Success);
    EXPECT_EQ(type, PropertyType::SignedLong);
    EXPECT_EQ(bytes, (std::vector<uint8_t> {100, 0, 0, 0, 50, 0, 0, 0}));
    EXPECT_EQ(GdipQueryPropertyItem(image.handle, PropertyTag::LoopCount, &type, &bytes),
              PropertyNotFound);

    struct Case {
        const char* what;
        PropertyRecord record;
        Status status;
    };
    for (const Case& c : {Case {"a short of 3 bytes", {PropertyTag::LoopCount, 3, PropertyType::Short, delays}, InvalidParameter},
                          Case {"no value", {PropertyTag::LoopCount, 2, PropertyType::Short, nullptr}, InvalidParameter},
                          Case {"no bytes", {PropertyTag::LoopCount, 0, PropertyType::Short, delays}, InvalidParameter},
                          Case {"type 6", {PropertyTag::LoopCount, 1, 6, delays}, PropertyNotSupported},
                          Case {"a byte", {PropertyTag::LoopCount, 1, PropertyType::Byte, delays}, Success}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GdipSetPropertyItem(image.handle, &c.record), c.status);
    }
    EXPECT_EQ(GdipSetPropertyItem(image.handle, nullptr), InvalidParameter);
}

} // namespace

#include "DeviceBitmap.h"
#include "Encoders.h"
#include "GdipGraphics.h"
#include "GdipSave.h"
#include "LibraryScope.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <functional>

namespace {

using namespace gdiplus;

TEST(StartupTest, EveryStartHasItsOwnTokenAndTheLibraryRunsWhileOneIsLive)
{
    ASSERT_EQ(liveTokenCount(), 0);
    const StartupInput input;
    Token first = 0;
    Token second = 0;
    ASSERT_EQ(GdiplusStartup(&first, &input, nullptr), Success);
    ASSERT_EQ(GdiplusStartup(&second, &input, nullptr), Success);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(liveTokenCount(), 2);

    GdiplusShutdown(first);
    EXPECT_TRUE(isRunning());
    GdiplusShutdown(first); // a token given back twice changes nothing
    GdiplusShutdown(12345);
    EXPECT_EQ(liveTokenCount(), 1);
    GdiplusShutdown(second);
    EXPECT_FALSE(isRunning());
}

TEST(StartupTest, RefusesAnotherVersionAndMissingArguments)
{
    StartupInput input;
    input.version = 2;
    Token token = 99;
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedVersion);
    EXPECT_EQ(token, 0u);
    EXPECT_EQ(GdiplusStartup(nullptr, &input, nullptr), InvalidParameter);
    EXPECT_EQ(GdiplusStartup(&token, nullptr, nullptr), InvalidParameter);
    EXPECT_EQ(liveTokenCount(), 0);
}

// Every operation that takes an image, called on the image given.
struct ImageOperation {
    const char* name;
    std::function<Status(ImageHandle, ImageHandle real)> call;
};

std::vector<ImageOperation> imageOperations(const QString& folder, DeviceBitmap& canvas)
{
    static int32_t flag = 0;
    static EncoderParameter parameter;
    parameter.id = saveFlagParameter();
    parameter.valueCount = 1;
    parameter.valueType = ValueTypeLong;
    parameter.value = &flag;
    static const EncoderParameterBlock block {1, &parameter};
    const Guid gif = Guid::fromString(QStringLiteral("{B9741D24-99D6-4476-BAC4-B53C53D5CA0D}"));
    const QString target = folder + QStringLiteral("/out.gif");
    return {
        {"width", [](ImageHandle i, ImageHandle) { uint32_t v; return GdipGetImageWidth(i, &v); }},
        {"height", [](ImageHandle i, ImageHandle) { uint32_t v; return GdipGetImageHeight(i, &v); }},
        {"dimensions", [](ImageHandle i, ImageHandle) { float w, h; return GdipQueryDimensions(i, &w, &h); }},
        {"pixel format", [](ImageHandle i, ImageHandle) { int32_t f; return GdipQueryPixelFormat(i, &f); }},
        {"set property", [](ImageHandle i, ImageHandle) {
             const uint16_t value = 0;
             const PropertyRecord item {PropertyTag::LoopCount, 2, PropertyType::Short, &value};
             return GdipSetPropertyItem(i, &item);
         }},
        {"read property", [](ImageHandle i, ImageHandle) {
             uint16_t type;
             std::vector<uint8_t> bytes;
             return GdipQueryPropertyItem(i, PropertyTag::LoopCount, &type, &bytes);
         }},
        {"save", [=](ImageHandle i, ImageHandle) {
             flag = SaveFlag::MultiFrame;
             return GdipSaveImageToFile(i, target, gif, &block);
         }},
        {"append to it", [](ImageHandle i, ImageHandle real) {
             flag = SaveFlag::FrameDimensionTime;
             return GdipSaveAddImage(i, real, &block);
         }},
        {"append it", [](ImageHandle i, ImageHandle real) {
             flag = SaveFlag::FrameDimensionTime;
             return GdipSaveAddImage(real, i, &block);
         }},
        {"flush", [](ImageHandle i, ImageHandle) {
             flag = SaveFlag::Flush;
             return GdipSaveAdd(i, &block);
         }},
        {"draw", [&canvas](ImageHandle i, ImageHandle) {
             GraphicsHandle g = 0;
             GdipCreateFromHDC(&canvas, &g);
             const Status status = GdipDrawImageRectI(g, i, 0, 0, 2, 2);
             GdipDeleteGraphics(g);
             return status;
         }},
        {"draw part", [&canvas](ImageHandle i, ImageHandle) {
             GraphicsHandle g = 0;
             GdipCreateFromHDC(&canvas, &g);
             const Status status = GdipDrawImageRectRectI(g, i, 0, 0, 2, 2, 0, 0, 1, 1, Unit::Pixel);
             GdipDeleteGraphics(g);
             return status;
         }},
        {"dispose", [](ImageHandle i, ImageHandle) { return GdipDisposeImage(i); }},
    };
}

TEST(StartupTest, EveryOperationOnTheEmptyImageIsAnInvalidParameter)
{
    QTemporaryDir dir;
    writeImage(dir.filePath(QStringLiteral("a.png")), solidImage(4, 4, Qt::red), "PNG");
    DeviceBitmap canvas(4, 4, PixelFormat {32});
    const LibraryScope library;
    LoadedImage real(dir.filePath(QStringLiteral("a.png")));
    ASSERT_EQ(real.status, Success);
    ImageHandle disposed = 0;
    ASSERT_EQ(GdipLoadImageFromFile(dir.filePath(QStringLiteral("a.png")), &disposed), Success);
    ASSERT_EQ(GdipDisposeImage(disposed), Success);
    for (const ImageOperation& operation : imageOperations(dir.path(), canvas)) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(0, real.handle), InvalidParameter);
        EXPECT_EQ(operation.call(disposed, real.handle), InvalidParameter) << "a stale handle";
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.gif"))));
}

TEST(StartupTest, EveryOperationWithoutALiveTokenIsNotInitialised)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    writeImage(png, solidImage(4, 4, Qt::red), "PNG");
    DeviceBitmap canvas(4, 4, PixelFormat {32});
    ImageHandle image = 0;
    ImageHandle other = 0;
    {
        const LibraryScope library;
        ASSERT_EQ(GdipLoadImageFromFile(png, &image), Success);
        ASSERT_EQ(GdipLoadImageFromFile(png, &other), Success);
    }
    ASSERT_FALSE(isRunning());
    ImageHandle loaded = 7;
    EXPECT_EQ(GdipLoadImageFromFile(png, &loaded), NotInitialized);
    EXPECT_EQ(loaded, 0u);
    uint32_t count = 0, size = 0;
    EXPECT_EQ(GdipGetImageEncodersSize(&count, &size), NotInitialized);
    GraphicsHandle graphics = 0;
    EXPECT_EQ(GdipCreateFromHDC(&canvas, &graphics), NotInitialized);
    for (const ImageOperation& operation : imageOperations(dir.path(), canvas)) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(image, other), NotInitialized);
    }
    // The images were released all the same (the table's last operation).
    EXPECT_EQ(GdipDisposeImage(other), NotInitialized);
    EXPECT_EQ(liveImageCount(), 0);
}

} // namespace

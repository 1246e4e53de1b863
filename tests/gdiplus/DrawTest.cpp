/*
 * Tests drawing through graphics handles onto DeviceBitmaps. drawOnto wraps one create, draw and
 * delete around a single draw. The tests check the resulting pixels at three depths, stretching
 * and source rectangles, the InvalidParameter answers, and finally that no graphics object is left
 * alive. Images are loaded only while a LibraryScope is held.
 */
#include "ColorRef.h"
#include "DeviceBitmap.h"
#include "GdipGraphics.h"
#include "LibraryScope.h"
#include "Raster.h"
#include "TestSupport.h"

#include <QTemporaryDir>

namespace {

using namespace gdiplus;

// Draws with one graphics object, deleted at the end.
Status drawOnto(DeviceBitmap& bitmap, ImageHandle image, QRect to, QRect from = QRect())
{
    // A failed create returns its status at once, with nothing to delete. Otherwise the graphics
    // object is deleted whatever the draw returned, which keeps liveGraphicsCount balanced.
    GraphicsHandle graphics = 0;
    if (const Status status = GdipCreateFromHDC(&bitmap, &graphics))
        return status;
    EXPECT_EQ(GdipSetInterpolationMode(graphics, InterpolationHighQualityBicubic), Success);
    // A null `from` selects the whole-image call; any other `from` is a source rectangle in
    // pixels.
    const Status status = from.isNull()
        ? GdipDrawImageRectI(graphics, image, to.x(), to.y(), to.width(), to.height())
        : GdipDrawImageRectRectI(graphics, image, to.x(), to.y(), to.width(), to.height(),
                                 from.x(), from.y(), from.width(), from.height(), Unit::Pixel);
    EXPECT_EQ(GdipDeleteGraphics(graphics), Success);
    return status;
}

TEST(DrawTest, OneToOneCopiesOpaquePixelsAndCompositesTransparentOnes)
{
    // 3 x 1: opaque (200, 40, 10), fully transparent, half-transparent white.
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 40, 10, 255));
    picture.setPixel(1, 0, qRgba(90, 90, 90, 0));
    picture.setPixel(2, 0, qRgba(255, 255, 255, 128));
    QTemporaryDir dir;
    writeImage(dir.filePath(QStringLiteral("p.png")), picture, "PNG");

    const LibraryScope library;
    LoadedImage image(dir.filePath(QStringLiteral("p.png")));
    ASSERT_EQ(image.status, Success);
    for (int depth : {32, 24, 16}) {
        SCOPED_TRACE(depth);
        DeviceBitmap bitmap(5, 3, PixelFormat {depth});
        // The whole 5 x 3 bitmap starts as (0, 0, 64); the 3 x 1 picture then goes to (1, 1).
        ASSERT_TRUE(Raster::PatBlt(bitmap, 0, 0, 5, 3, rgbColor(0, 0, 64), Raster::PATCOPY));
        ASSERT_EQ(drawOnto(bitmap, image.handle, QRect(1, 1, 3, 1)), Success);
        // A 1 x 1 bitmap of the same depth gives the background as that depth stores it, so a
        // rounded 16-bit value is compared like for like.
        const DeviceBitmap background = [&] {
            DeviceBitmap b(1, 1, PixelFormat {depth});
            b.fill(rgbColor(0, 0, 64));
            return b;
        }();
        // The expected opaque colour goes through the depth's device value, because a lower depth
        // can round (200, 40, 10).
        EXPECT_EQ(bitmap.pixel(1, 1), bitmap.colorOf(bitmap.deviceValue(rgbColor(200, 40, 10))));
        // A fully transparent source pixel leaves the background as it was.
        EXPECT_EQ(bitmap.pixel(2, 1), background.pixel(0, 0));
        if (depth == 32) { // 255 x 0.5 over (0, 0, 64): 128, 128, 160
            const uint32_t half = bitmap.pixel(3, 1);
            // A tolerance of 1 absorbs rounding, since alpha 128 is 128/255 and not exactly one
            // half.
            EXPECT_NEAR(redOf(half), 128, 1);
            EXPECT_NEAR(greenOf(half), 128, 1);
            EXPECT_NEAR(blueOf(half), 160, 1);
        }
        // The four neighbours of the target rectangle keep the background: nothing is drawn
        // outside it.
        for (QPoint outside : {QPoint(0, 1), QPoint(4, 1), QPoint(2, 0), QPoint(2, 2)})
            EXPECT_EQ(bitmap.pixel(outside.x(), outside.y()), background.pixel(0, 0));
    }
}

TEST(DrawTest, StretchesAndDrawsAPartOfTheImage)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    QTemporaryDir dir;
    writeImage(dir.filePath(QStringLiteral("p.bmp")), picture, "BMP");
    const LibraryScope library;
    LoadedImage image(dir.filePath(QStringLiteral("p.bmp")));
    ASSERT_EQ(image.status, Success);

    // 2 x 1 stretched to 8 x 2: the corners keep the pure colours, and bicubic blending makes red
    // fall off across the middle.
    DeviceBitmap stretched(8, 2, PixelFormat {32});
    ASSERT_EQ(drawOnto(stretched, image.handle, QRect(0, 0, 8, 2)), Success);
    EXPECT_EQ(stretched.pixel(0, 0), rgbColor(255, 0, 0));
    EXPECT_EQ(stretched.pixel(7, 1), rgbColor(0, 0, 255));
    EXPECT_GT(redOf(stretched.pixel(3, 0)), redOf(stretched.pixel(4, 0))) << "smooth in between";

    DeviceBitmap part(2, 2, PixelFormat {32});
    // The source rectangle (1, 0, 1, 1) is the blue pixel alone, stretched over all of the 2 x 2
    // target.
    ASSERT_EQ(drawOnto(part, image.handle, QRect(0, 0, 2, 2), QRect(1, 0, 1, 1)), Success);
    EXPECT_EQ(part.pixel(0, 0), rgbColor(0, 0, 255));
    EXPECT_EQ(part.pixel(1, 1), rgbColor(0, 0, 255));

    // A zero-width destination is refused, as is a source rectangle reaching past the 2-pixel
    // width (x 1 plus width 2).
    EXPECT_EQ(drawOnto(part, image.handle, QRect(0, 0, 0, 2)), InvalidParameter);
    EXPECT_EQ(drawOnto(part, image.handle, QRect(0, 0, 2, 2), QRect(1, 0, 2, 1)), InvalidParameter);
    GraphicsHandle graphics = 0;
    EXPECT_EQ(GdipCreateFromHDC(nullptr, &graphics), InvalidParameter);
    ASSERT_EQ(GdipCreateFromHDC(&part, &graphics), Success);
    // 8 is not an accepted interpolation mode.
    EXPECT_EQ(GdipSetInterpolationMode(graphics, 8), InvalidParameter);
    EXPECT_EQ(GdipDeleteGraphics(graphics), Success);
    // A deleted handle is no longer valid. A live count of 0 shows that every graphics object made
    // in this test was deleted.
    EXPECT_EQ(GdipDeleteGraphics(graphics), InvalidParameter);
    EXPECT_EQ(liveGraphicsCount(), 0);
}

} // namespace

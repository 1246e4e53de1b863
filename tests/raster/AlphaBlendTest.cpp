/*
 * Exercises Raster::AlphaBlend on DeviceBitmaps. A constant alpha and optional per-pixel source
 * alpha combine source and destination with rounding and clamping. Destination rectangles are
 * clipped and stretched by nearest pixel. Bad arguments are refused and leave the destination
 * untouched. Results are brought back into 16-, 15- and 8-bit formats, and a bitmap can be blended
 * onto itself. The helpers below build the packed blend argument and solid bitmaps at a depth
 * code; rgbColor values are compared after reading pixels back.
 */
#include "Raster.h"
#include "RasterTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Raster::AC_SRC_ALPHA;
using Raster::AC_SRC_OVER;
using Raster::AlphaBlend;

const uint32_t kWhite = rgbColor(255, 255, 255);
const uint32_t kBlack = rgbColor(0, 0, 0);
const uint32_t kPicture = rgbColor(200, 100, 50);

// Builds the packed 32-bit blend argument AlphaBlend takes, from a constant alpha (0 to 255) and
// an alpha format (0 or AC_SRC_ALPHA).
uint32_t blendFunction(int constantAlpha, uint8_t alphaFormat)
{
    Raster::BLENDFUNCTION blend;
    blend.SourceConstantAlpha = uint8_t(constantAlpha);
    blend.AlphaFormat = alphaFormat;
    return Raster::packBlendFunction(blend);
}

DeviceBitmap picture(int width, int height, int depth, uint32_t color)
{
    DeviceBitmap bitmap(width, height, PixelFormat::fromDepthCode(depth));
    bitmap.fill(color);
    return bitmap;
}

TEST(BlendFunction, PacksBlendOpInTheLowByte)
{
    // The fields, in declaration order, pack with the first in the low byte: 1, 2, 3, 4 becomes
    // 0x04030201.
    Raster::BLENDFUNCTION blend {1, 2, 3, 4};
    EXPECT_EQ(Raster::packBlendFunction(blend), 0x04030201u);
}

// Every test here runs at 24 and 32 bits, with a solid 4 × 4 destination and a 2 × 2 source of
// four different colours.
class AlphaBlendFixture : public testing::TestWithParam<int> {
protected:
    // 4 x 4 picture of (200, 100, 50); the 2 x 2 source is
    //   white              black
    //   (100, 100, 100)    (10, 20, 30)
    DeviceBitmap destination() const { return picture(4, 4, GetParam(), kPicture); }
    DeviceBitmap source() const
    {
        return bitmapOf(2, 2, PixelFormat::fromDepthCode(GetParam()),
                        {kWhite, kBlack, rgbColor(100, 100, 100), rgbColor(10, 20, 30)});
    }
};
INSTANTIATE_TEST_SUITE_P(ColourDepths, AlphaBlendFixture, testing::Values(24, 32), depthName);

TEST_P(AlphaBlendFixture, SourceAlphaWithoutAlphaAddsTheScaledSource)
{
    DeviceBitmap dst = destination();
    // The source lands on the middle square, (1, 1) to (2, 2); every other pixel must keep the
    // picture colour.
    ASSERT_TRUE(AlphaBlend(dst, 1, 1, 2, 2, source(), 0, 0, 2, 2, blendFunction(76, AC_SRC_ALPHA)));
    // d + s x 76 / 255: white adds 76 (red 276 clamps to 255), black adds
    // nothing, 100 adds 29.8 -> 30, 10/20/30 add 2.98/5.96/8.94 -> 3/6/9.
    const uint32_t p = kPicture;
    EXPECT_TRUE(pixelsAre(dst,
                          {
                              p, p, p, p, //
                              p, rgbColor(255, 176, 126), p, p, //
                              p, rgbColor(230, 130, 80), rgbColor(203, 106, 59), p, //
                              p, p, p, p, //
                          }));
}

TEST_P(AlphaBlendFixture, ConstantAlphaMixesSourceAndDestination)
{
    DeviceBitmap dst = destination();
    // The source lands on columns 0–1, rows 2–3. Grey 100 gives (100 × 128 + 200 × 127) / 255 =
    // 149.8, which rounds to 150. (10, 20, 30) gives 104.6, 59.8 and 39.96, which round to (105,
    // 60, 40).
    ASSERT_TRUE(AlphaBlend(dst, 0, 2, 2, 2, source(), 0, 0, 2, 2, blendFunction(128, 0)));
    // (s x 128 + d x 127) / 255: white over (200, 100, 50) gives
    // (227.6, 177.8, 152.9); black gives (99.6, 49.8, 24.9).
    const uint32_t p = kPicture;
    EXPECT_TRUE(pixelsAre(dst,
                          {
                              p, p, p, p, //
                              p, p, p, p, //
                              rgbColor(228, 178, 153), rgbColor(100, 50, 25), p, p, //
                              rgbColor(150, 100, 75), rgbColor(105, 60, 40), p, p, //
                          }));
}

TEST(AlphaBlendRounding, HandComputedLevels)
{
    // With AC_SRC_ALPHA and no per-pixel alpha, the scaled source is added: 100 + 100 × 254 / 255
    // = 199.6, which rounds to 200. With format 0 the two are mixed: (100 × 254 + 100 × 1) / 255 =
    // 100. Constant alpha 255 copies the source and 0 keeps the destination.
    const struct {
        const char* what;
        uint32_t under, over;
        int constantAlpha;
        uint8_t alphaFormat;
        uint32_t result;
    } cases[] = {
        {"white lightens and clamps", kPicture, kWhite, 76, AC_SRC_ALPHA, rgbColor(255, 176, 126)},
        {"black changes nothing", kPicture, kBlack, 76, AC_SRC_ALPHA, kPicture},
        {"100 + 99.6 rounds up", rgbColor(100, 100, 100), rgbColor(100, 100, 100), 254,
         AC_SRC_ALPHA, rgbColor(200, 200, 200)},
        {"100 mixed with 100 stays", rgbColor(100, 100, 100), rgbColor(100, 100, 100), 254, 0,
         rgbColor(100, 100, 100)},
        {"white over black at half", kBlack, kWhite, 128, 0, rgbColor(128, 128, 128)},
        {"full constant alpha copies", kPicture, kWhite, 255, 0, kWhite},
        {"zero constant alpha keeps", kPicture, kWhite, 0, 0, kPicture},
    };
    // Each case gets fresh 1 × 1 bitmaps at both depths, so no case sees another's result.
    for (const int depth : {24, 32}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << depth);
            DeviceBitmap dst = picture(1, 1, depth, c.under);
            ASSERT_TRUE(AlphaBlend(dst, 0, 0, 1, 1, picture(1, 1, depth, c.over), 0, 0, 1, 1,
                                   blendFunction(c.constantAlpha, c.alphaFormat)));
            EXPECT_EQ(dst.pixel(0, 0), c.result) << describeColor(dst.pixel(0, 0));
        }
    }
}

TEST(AlphaBlendSourceAlpha, ReadOnlyFromThirtyTwoBitSourcesThatCarryIt)
{
    // Premultiplied (128, 0, 0) at alpha 128 over (0, 200, 0).
    DeviceBitmap src(1, 1, PixelFormat::fromDepthCode(32));
    // A 32-bit pixel's bytes are blue, green, red, fourth; byte 2 sets red 128 and byte 3 the
    // alpha 128.
    src.scanLine(0)[2] = 128;
    src.scanLine(0)[3] = 128;
    const DeviceBitmap under = picture(1, 1, 32, rgbColor(0, 200, 0));

    const struct {
        const char* what;
        bool hasAlpha;
        int constantAlpha;
        uint32_t result;
    } cases[] = {
        // 200 x (255 - 128) / 255 = 99.6
        {"alpha at full constant", true, 255, rgbColor(128, 100, 0)},
        // 128 x 128 / 255 = 64.25; 200 x (255 - 64.25) / 255 = 149.6
        {"alpha at half constant", true, 128, rgbColor(64, 150, 0)},
        // A fourth byte the source does not declare as alpha counts as 0.
        {"undeclared alpha", false, 255, rgbColor(128, 200, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same source is reused, with only its declared alpha flag changed between cases.
        src.setHasAlpha(c.hasAlpha);
        DeviceBitmap dst = under;
        ASSERT_TRUE(AlphaBlend(dst, 0, 0, 1, 1, src, 0, 0, 1, 1,
                               blendFunction(c.constantAlpha, AC_SRC_ALPHA)));
        EXPECT_EQ(dst.pixel(0, 0), c.result) << describeColor(dst.pixel(0, 0));
    }
}

TEST(AlphaBlendSourceAlpha, PaintedSurfacesBlendAsIfTransparent)
{
    // Drawing sets the fourth byte of a 32-bit surface to 255; the surface
    // still carries no alpha, so a blend adds its colours.
    DeviceBitmap text(1, 1, PixelFormat::fromDepthCode(32));
    // Painting fills the fourth byte with 255 without declaring alpha, so the blend must match the
    // additive "white lightens and clamps" case rather than an opaque copy.
    text.paint([](QPainter& painter) { painter.fillRect(0, 0, 1, 1, Qt::white); });
    ASSERT_EQ(uint8_t(text.bytes()[3]), 255);
    DeviceBitmap dst = picture(1, 1, 32, kPicture);
    ASSERT_TRUE(AlphaBlend(dst, 0, 0, 1, 1, text, 0, 0, 1, 1, blendFunction(76, AC_SRC_ALPHA)));
    EXPECT_EQ(dst.pixel(0, 0), rgbColor(255, 176, 126));
}

TEST(AlphaBlendGeometry, ClipsTheDestinationAndStretchesByNearestPixel)
{
    const uint32_t a = rgbColor(10, 0, 0);
    const uint32_t b = rgbColor(20, 0, 0);
    const uint32_t c = rgbColor(30, 0, 0);
    const uint32_t d = rgbColor(40, 0, 0);
    const PixelFormat format = PixelFormat::fromDepthCode(32);
    const DeviceBitmap src = bitmapOf(4, 1, format, {a, b, c, d});
    const uint32_t p = kPicture;
    // Each case places the 4 × 1 source a b c d on a 5 × 1 row at full constant alpha. Clipping
    // keeps the mapping: x = -2 with sx = 1 pushes b and c off the left and puts d at pixel 0.
    // Stretching takes the source pixel under each destination centre: halving 4 to 2 samples
    // source positions 0.5 × 2 = 1 (b) and 1.5 × 2 = 3 (d).
    const struct {
        const char* what;
        int x, w, sx, sw;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"same size", 1, 2, 1, 2, {p, b, c, p, p}},
        {"past the right edge", 3, 3, 0, 3, {p, p, p, a, b}},
        {"before the left edge", -2, 3, 1, 3, {d, p, p, p, p}},
        {"doubled", 0, 4, 1, 2, {b, b, c, c, p}},
        {"halved: the pixel under each centre", 0, 2, 0, 4, {b, d, p, p, p}},
        {"doubled and clipped", -1, 4, 2, 2, {c, d, d, p, p}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        DeviceBitmap dst = picture(5, 1, 32, kPicture);
        ASSERT_TRUE(AlphaBlend(dst, t.x, 0, t.w, 1, src, t.sx, 0, t.sw, 1, blendFunction(255, 0)));
        EXPECT_TRUE(pixelsAre(dst, t.expected));
    }
}

TEST(AlphaBlendGeometry, StretchesRowsToo)
{
    const DeviceBitmap src
        = bitmapOf(1, 2, PixelFormat::fromDepthCode(24), {kWhite, rgbColor(0, 0, 255)});
    DeviceBitmap dst = picture(1, 5, 24, kBlack);
    // Two source rows become four destination rows starting at row 1: rows 1–2 take white, rows
    // 3–4 take blue, and row 0 stays black.
    ASSERT_TRUE(AlphaBlend(dst, 0, 1, 1, 4, src, 0, 0, 1, 2, blendFunction(255, 0)));
    const uint32_t blue = rgbColor(0, 0, 255);
    EXPECT_TRUE(pixelsAre(dst, {kBlack, kWhite, kWhite, blue, blue}));
}

TEST(AlphaBlendRefusals, BadArgumentsLeaveTheDestinationAlone)
{
    const DeviceBitmap src = picture(2, 2, 32, kWhite);
    const uint32_t good = blendFunction(128, 0);
    const struct {
        const char* what;
        int w, h, sx, sy, sw, sh;
        uint32_t blend;
    } cases[] = {
        {"operation other than source over", 2, 2, 0, 0, 2, 2, good | 1},
        {"unknown alpha format", 2, 2, 0, 0, 2, 2, blendFunction(128, 2)},
        {"no width", 0, 2, 0, 0, 2, 2, good},
        {"negative height", 2, -2, 0, 0, 2, 2, good},
        {"no source width", 2, 2, 0, 0, 0, 2, good},
        {"no source height", 2, 2, 0, 0, 2, 0, good},
        {"source leaves on the right", 2, 2, 1, 0, 2, 2, good},
        {"source leaves at the bottom", 2, 2, 0, 1, 2, 2, good},
        {"source starts before its bitmap", 2, 2, -1, 0, 2, 2, good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceBitmap dst = picture(4, 4, 32, kPicture);
        EXPECT_FALSE(AlphaBlend(dst, 1, 1, c.w, c.h, src, c.sx, c.sy, c.sw, c.sh, c.blend));
        EXPECT_TRUE(pixelsAre(dst, std::vector<uint32_t>(16, kPicture)));
    }
    DeviceBitmap dst = picture(4, 4, 32, kPicture);
    // A destination rectangle wholly outside the 4 × 4 bitmap clips to nothing and still succeeds.
    EXPECT_TRUE(AlphaBlend(dst, 9, 9, 2, 2, src, 0, 0, 2, 2, good)) << "nothing to blend is fine";
    EXPECT_TRUE(pixelsAre(dst, std::vector<uint32_t>(16, kPicture)));
}

TEST(AlphaBlendReducedDepths, BlendsColoursAndBringsThemBack)
{
    // 5-6-5 keeps (200, 100, 50) as (206, 101, 49). White at 76 gives
    // (255, 177, 125), kept as (255, 178, 123): 177 >> 2 = 44 -> 178,
    // 125 >> 3 = 15 -> 123.
    DeviceBitmap deep = picture(3, 1, 16, kPicture);
    ASSERT_TRUE(AlphaBlend(deep, 1, 0, 1, 1, picture(1, 1, 32, kWhite), 0, 0, 1, 1,
                           blendFunction(76, AC_SRC_ALPHA)));
    const uint32_t kept = rgbColor(206, 101, 49);
    EXPECT_TRUE(pixelsAre(deep, {kept, rgbColor(255, 178, 123), kept}));

    // 5-5-5 keeps it as (206, 99, 49); white at 76 gives (255, 175, 125),
    // kept as (255, 173, 123): 175 >> 3 = 21 -> 173, 125 >> 3 = 15 -> 123.
    DeviceBitmap shallow = picture(3, 1, 15, kPicture);
    ASSERT_TRUE(AlphaBlend(shallow, 1, 0, 1, 1, picture(1, 1, 32, kWhite), 0, 0, 1, 1,
                           blendFunction(76, AC_SRC_ALPHA)));
    const uint32_t kept555 = rgbColor(206, 99, 49);
    EXPECT_TRUE(pixelsAre(shallow, {kept555, rgbColor(255, 173, 123), kept555}));

    // At 8 bits: (100, 100, 100) mixed half with white is 178, whose nearest
    // entry is (200, 200, 200).
    const LogicalPalette greys {
        {0, 0, 0, 0}, {100, 100, 100, 0}, {200, 200, 200, 0}, {255, 255, 255, 0}};
    // The 8-bit bitmap stores indices into the four-grey palette; filling with (100, 100, 100)
    // stores index 1.
    DeviceBitmap indexed(3, 1, PixelFormat::fromDepthCode(8), greys);
    indexed.fill(rgbColor(100, 100, 100));
    ASSERT_TRUE(AlphaBlend(indexed, 0, 0, 2, 1, picture(2, 1, 24, kWhite), 0, 0, 2, 1,
                           blendFunction(128, 0)));
    // (255 × 128 + 100 × 127) / 255 = 177.8 is nearest to entry 2. The two blended pixels read 2
    // and 2, the untouched third reads 1, and the fourth byte pads the 3-byte row to 4.
    EXPECT_EQ(indexed.bytes(), QByteArray("\x02\x02\x01\x00", 4));
}

TEST(AlphaBlendWithinOneBitmap, ReadsTheOriginalPixels)
{
    const uint32_t a = rgbColor(10, 0, 0);
    const uint32_t b = rgbColor(20, 0, 0);
    const uint32_t c = rgbColor(30, 0, 0);
    // Reading the original pixels gives 20 + 10 = 30 and 30 + 20 = 50. Reading the already-blended
    // pixel 1 would give 30 + 30 = 60 at pixel 2.
    DeviceBitmap bitmap = bitmapOf(3, 1, PixelFormat::fromDepthCode(24), {a, b, c});
    // Each pixel gets its left neighbour added at full constant alpha.
    ASSERT_TRUE(
        AlphaBlend(bitmap, 1, 0, 2, 1, bitmap, 0, 0, 2, 1, blendFunction(255, AC_SRC_ALPHA)));
    EXPECT_TRUE(pixelsAre(bitmap, {a, rgbColor(30, 0, 0), rgbColor(50, 0, 0)}));
}

} // namespace

/*
 * Tests Raster::BitBlt and PatBlt on DeviceBitmaps at each depth code. Covered are exact rectangle
 * copies, clipping to the destination, refusing a source rectangle outside its bitmap, converting
 * colours between formats, overlapping copies within one bitmap, and solid fills. BitBlt takes
 * only SRCCOPY and PatBlt only PATCOPY. Other operations and empty or negative sizes return false
 * and leave the destination unchanged, while a rectangle clipped to nothing succeeds.
 */
#include "Raster.h"
#include "RasterTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Raster::BitBlt;
using Raster::PatBlt;
using Raster::PATCOPY;
using Raster::SRCCOPY;

// A raster operation outside the accepted ones, so BitBlt must refuse it.
constexpr uint32_t kNotSrcCopy = 0x00330008;
const uint32_t kWhite = rgbColor(255, 255, 255);
const uint32_t kRed = rgbColor(255, 0, 0);

// A 5 x 4 source whose every pixel differs from its neighbours at any depth.
DeviceBitmap numberedSource(PixelFormat format)
{
    // Red grows by 50 per column, green by 80 per row, and blue falls with both; pixel (4, 3) is
    // (200, 240, 55).
    std::vector<uint32_t> colors;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x)
            colors.push_back(rgbColor(50 * x, 80 * y, 255 - 40 * x - 20 * y));
    }
    return bitmapOf(5, 4, format, colors);
}

DeviceBitmap whiteBitmap(int width, int height, PixelFormat format)
{
    DeviceBitmap bitmap(width, height, format);
    bitmap.fill(kWhite);
    return bitmap;
}

class BlitAtDepth : public testing::TestWithParam<int> {
protected:
    PixelFormat format() const { return PixelFormat::fromDepthCode(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Depths, BlitAtDepth, testing::ValuesIn(kDepthCodes), depthName);

TEST_P(BlitAtDepth, CopiesExactlyTheRectangle)
{
    const DeviceBitmap src = numberedSource(format());
    DeviceBitmap dst = whiteBitmap(6, 4, format());
    ASSERT_TRUE(BitBlt(dst, 2, 1, 3, 2, src, 1, 1, SRCCOPY));
    const uint32_t w = kWhite;
    auto s = [&](int x, int y) { return src.pixel(x, y); };
    EXPECT_TRUE(pixelsAre(dst,
                          {
                              w, w, w,       w,       w,       w, //
                              w, w, s(1, 1), s(2, 1), s(3, 1), w, //
                              w, w, s(1, 2), s(2, 2), s(3, 2), w, //
                              w, w, w,       w,       w,       w, //
                          }));
    // Within one format the device values themselves are copied.
    const int bytes = format().bytesPerPixel();
    // Row 2 of the destination from x = 2 must equal row 2 of the source from x = 1, byte for
    // byte.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(dst.scanLine(2) + 2 * bytes), 3 * bytes),
              QByteArray(reinterpret_cast<const char*>(src.scanLine(2) + 1 * bytes), 3 * bytes));
}

TEST_P(BlitAtDepth, ClipsToTheDestinationAndRefusesASourceOutsideItsBitmap)
{
    const DeviceBitmap src = numberedSource(format());
    const struct {
        const char* what;
        int x, y, w, h, sx, sy;
        uint32_t rop;
        bool ok;
    } cases[] = {
        {"past the right and bottom edges", 4, 3, 3, 2, 0, 0, SRCCOPY, true},
        {"before the left and top edges", -1, -1, 3, 2, 1, 1, SRCCOPY, true},
        {"source checked after clipping", 4, 0, 3, 1, 3, 0, SRCCOPY, true},
        {"entirely off the destination", 10, 0, 2, 2, 0, 0, SRCCOPY, true},
        {"source leaves on the right", 0, 0, 3, 2, 3, 0, SRCCOPY, false},
        {"source leaves on the left", 0, 0, 2, 2, -1, 0, SRCCOPY, false},
        {"source leaves at the bottom", 0, 0, 2, 2, 0, 3, SRCCOPY, false},
        {"unknown operation", 0, 0, 2, 2, 0, 0, kNotSrcCopy, false},
        {"no width", 0, 0, 0, 2, 0, 0, SRCCOPY, false},
        {"negative height", 0, 0, 2, -2, 0, 0, SRCCOPY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceBitmap dst = whiteBitmap(6, 4, format());
        EXPECT_EQ(BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.rop), c.ok);
        // Each destination pixel inside the asked-for rectangle comes from
        // the source pixel at the same offset; all else stays white.
        std::vector<uint32_t> expected;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                // A refused call keeps everything white; otherwise, pixels of the asked-for
                // rectangle that fall outside the bitmap are simply never visited.
                const bool inside = c.ok && x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                expected.push_back(inside ? src.pixel(c.sx + x - c.x, c.sy + y - c.y) : kWhite);
            }
        }
        EXPECT_TRUE(pixelsAre(dst, expected));
    }
}

TEST(BlitBetweenFormats, BringsEachColourIntoTheDestinationsFormat)
{
    for (const int from : kDepthCodes) {
        for (const int to : kDepthCodes) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            const DeviceBitmap src = numberedSource(PixelFormat::fromDepthCode(from));
            DeviceBitmap dst = whiteBitmap(3, 2, PixelFormat::fromDepthCode(to));
            ASSERT_TRUE(BitBlt(dst, 1, 0, 2, 2, src, 2, 1, SRCCOPY));
            // keptColor gives the colour the destination format stores for the source pixel, so
            // lossy conversions compare equal.
            auto s = [&](int x, int y) { return keptColor(dst, src.pixel(x, y)); };
            EXPECT_TRUE(pixelsAre(dst, {kWhite, s(2, 1), s(3, 1), kWhite, s(2, 2), s(3, 2)}));
        }
    }
}

TEST(BlitBetweenFormats, HandComputedColours)
{
    const uint32_t rust = rgbColor(200, 100, 50);
    DeviceBitmap deep = bitmapOf(1, 1, PixelFormat::fromDepthCode(32), {rust});
    DeviceBitmap shallow(1, 1, PixelFormat::fromDepthCode(16));
    // 200 >> 3 = 25, 100 >> 2 = 25 and 50 >> 3 = 6, stored little-endian.
    ASSERT_TRUE(BitBlt(shallow, 0, 0, 1, 1, deep, 0, 0, SRCCOPY));
    EXPECT_EQ(shallow.bytes(), QByteArray("\x26\xCB", 2)); // 25 << 11 | 25 << 5 | 6
    // Widening repeats the top bits into the low ones, so (25 << 3) | (25 >> 2) = 206, (25 << 2) |
    // (25 >> 4) = 101 and (6 << 3) | (6 >> 2) = 49. The fourth byte is set to 0xFF.
    ASSERT_TRUE(BitBlt(deep, 0, 0, 1, 1, shallow, 0, 0, SRCCOPY));
    EXPECT_EQ(deep.bytes(), QByteArray("\x31\x65\xCE\xFF", 4)); // (206, 101, 49)

    // A one-entry palette, so index 0 stands for (10, 20, 30) and the blit must look that colour
    // up.
    DeviceBitmap indexed(1, 1, PixelFormat::fromDepthCode(8), {{10, 20, 30, 0}});
    DeviceBitmap rgb(1, 1, PixelFormat::fromDepthCode(24));
    ASSERT_TRUE(BitBlt(rgb, 0, 0, 1, 1, indexed, 0, 0, SRCCOPY));
    EXPECT_EQ(rgb.pixel(0, 0), rgbColor(10, 20, 30));
}

TEST(BlitWithinOneBitmap, OverlappingCopiesReadTheOriginal)
{
    const uint32_t c[6] = {rgbColor(10, 0, 0), rgbColor(20, 0, 0), rgbColor(30, 0, 0),
                           rgbColor(40, 0, 0), rgbColor(50, 0, 0), rgbColor(60, 0, 0)};
    const std::vector<uint32_t> line(std::begin(c), std::end(c));
    const PixelFormat format = PixelFormat::fromDepthCode(24);
    const struct {
        const char* what;
        int width, height, x, y, w, h, sx, sy;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"right", 6, 1, 1, 0, 4, 1, 0, 0, {c[0], c[0], c[1], c[2], c[3], c[5]}},
        {"left", 6, 1, 0, 0, 4, 1, 1, 0, {c[1], c[2], c[3], c[4], c[4], c[5]}},
        {"down", 1, 6, 0, 2, 1, 3, 0, 0, {c[0], c[1], c[0], c[1], c[2], c[5]}},
        {"up", 1, 6, 0, 0, 1, 3, 0, 2, {c[2], c[3], c[4], c[3], c[4], c[5]}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        DeviceBitmap bitmap = bitmapOf(t.width, t.height, format, line);
        const DeviceBitmap copy = bitmap; // shares the bytes
        // The result must come from the pixels as they were before the copy: "right" gives c0 c0
        // c1 c2 c3, not c0 repeated. The write must also leave the copy sharing the bytes
        // unchanged.
        ASSERT_TRUE(BitBlt(bitmap, t.x, t.y, t.w, t.h, bitmap, t.sx, t.sy, SRCCOPY));
        EXPECT_TRUE(pixelsAre(bitmap, t.expected));
        EXPECT_TRUE(pixelsAre(copy, line)) << "a copy sharing the bytes changed";
    }
}

TEST_P(BlitAtDepth, PatBltFillsTheClippedRectangle)
{
    DeviceBitmap dst = whiteBitmap(4, 3, format());
    // x = -1 with w = 3 clips to columns 0–1; y = 1 with h = 5 clips to rows 1–2 of the 3-row
    // bitmap.
    ASSERT_TRUE(PatBlt(dst, -1, 1, 3, 5, kRed, PATCOPY));
    const uint32_t w = kWhite;
    const uint32_t r = kRed; // exact at every depth
    EXPECT_TRUE(pixelsAre(dst, {w, w, w, w, /**/ r, r, w, w, /**/ r, r, w, w}));

    ASSERT_TRUE(PatBlt(dst, 2, 0, 1, 1, kRed, PATCOPY));
    EXPECT_TRUE(pixelsAre(dst, {w, w, r, w, /**/ r, r, w, w, /**/ r, r, w, w}));
}

TEST(PatBlt, RefusesOtherOperationsAndEmptyRectangles)
{
    const struct {
        const char* what;
        int x, y, w, h;
        uint32_t rop;
        bool ok;
    } cases[] = {
        {"source copy", 0, 0, 2, 2, SRCCOPY, false},
        {"no width", 0, 0, 0, 2, PATCOPY, false},
        {"negative height", 0, 0, 2, -1, PATCOPY, false},
        {"entirely off the bitmap", -5, 0, 3, 3, PATCOPY, true},
    };
    // Refused cases return false, and "entirely off the bitmap" returns true; in every case all
    // four pixels stay white.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceBitmap dst = whiteBitmap(2, 2, PixelFormat::fromDepthCode(24));
        EXPECT_EQ(PatBlt(dst, c.x, c.y, c.w, c.h, kRed, c.rop), c.ok);
        EXPECT_TRUE(pixelsAre(dst, std::vector<uint32_t>(4, kWhite)));
    }
}

} // namespace

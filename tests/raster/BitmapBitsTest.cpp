/*
 * Tests how GetObject describes a DeviceBitmap as a BITMAP record with even row lengths. Also
 * checks that SetBitmapBits and GetBitmapBits copy raw top-down row bytes between a buffer and the
 * bitmap. Each copy is limited by both the count and the bitmap's byte size, returns the bytes
 * copied, never sets row padding, and writing into a copy leaves the original's bytes alone.
 */
#include "Raster.h"
#include "RasterTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Raster::GetBitmapBits;
using Raster::GetObject;
using Raster::SetBitmapBits;

TEST(GetObject, ReportsSizeEvenRowBytesAndDepth)
{
    const struct {
        int depth;
        int widthBytes;
        int bitsPixel;
    } cases[] = {{8, 4, 8}, {15, 6, 16}, {16, 6, 16}, {24, 10, 24}, {32, 12, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        const Raster::BITMAP record
            = GetObject(DeviceBitmap(3, 2, PixelFormat::fromDepthCode(c.depth)));
        EXPECT_EQ(record.bmType, 0);
        EXPECT_EQ(record.bmWidth, 3);
        EXPECT_EQ(record.bmHeight, 2);
        EXPECT_EQ(record.bmWidthBytes, c.widthBytes);
        EXPECT_EQ(record.bmPlanes, 1);
        EXPECT_EQ(record.bmBitsPixel, c.bitsPixel);
        EXPECT_EQ(record.bmBits, nullptr);
    }
}

TEST(GetObject, EmptyBitmapHasNoExtent)
{
    // A default DeviceBitmap has no size, so every extent, row length included, is zero.
    const Raster::BITMAP record = GetObject(DeviceBitmap());
    EXPECT_EQ(record.bmWidth, 0);
    EXPECT_EQ(record.bmHeight, 0);
    EXPECT_EQ(record.bmWidthBytes, 0);
}

// 3 x 2 at 24 bits: rows of 9 colour bytes and one padding byte.
class TwentyFourBitBits : public testing::Test {
protected:
    DeviceBitmap bitmap {3, 2, PixelFormat::fromDepthCode(24)};
    // Holds 0x10 to 0x23, enough for both 10-byte rows, padding included.
    std::array<uint8_t, 20> rows {};

    void SetUp() override
    {
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = uint8_t(0x10 + i);
    }
};

TEST_F(TwentyFourBitBits, SetWritesRowsTopDownAndKeepsPaddingZero)
{
    EXPECT_EQ(SetBitmapBits(bitmap, 20, rows.data()), 20);
    // Pixel (0, 0) is bytes 10 11 12 (blue, green, red); row 1 starts at byte 10.
    EXPECT_EQ(bitmap.pixel(0, 0), rgbColor(0x12, 0x11, 0x10));
    EXPECT_EQ(bitmap.pixel(2, 1), rgbColor(0x22, 0x21, 0x20));
    // The buffer held 0x19 and 0x23 at the padding positions, but padding stays zero.
    EXPECT_EQ(bitmap.scanLine(0)[9], 0);
    EXPECT_EQ(bitmap.scanLine(1)[9], 0);

    std::array<uint8_t, 20> back {};
    EXPECT_EQ(GetBitmapBits(bitmap, 20, back.data()), 20);
    std::array<uint8_t, 20> expected = rows;
    expected[9] = 0;
    expected[19] = 0;
    EXPECT_EQ(back, expected);
}

TEST_F(TwentyFourBitBits, CopiesAtMostTheBitmapAndAtMostCount)
{
    const struct {
        long count;
        long copied;
    } cases[] = {{30, 20}, {20, 20}, {5, 5}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        DeviceBitmap target = bitmap;
        std::array<uint8_t, 30> source {};
        source.fill(0xAB);
        EXPECT_EQ(SetBitmapBits(target, c.count, source.data()), c.copied);
        for (int i = 0; i < 20; ++i) {
            // Byte 9 of each 10-byte row is padding and stays zero even when covered by the count.
            const bool padding = i % 10 == 9;
            const uint8_t want = i < c.copied && !padding ? 0xAB : 0;
            EXPECT_EQ(uint8_t(target.bytes()[i]), want) << "byte " << i;
        }

        std::array<uint8_t, 30> out {};
        out.fill(0xCD);
        EXPECT_EQ(GetBitmapBits(target, c.count, out.data()), c.copied);
        for (int i = 0; i < 30; ++i) {
            // GetBitmapBits writes only the bytes it copied; the rest of the buffer keeps its 0xCD
            // fill.
            const uint8_t want = i < c.copied ? uint8_t(target.bytes()[i]) : 0xCD;
            EXPECT_EQ(out[size_t(i)], want) << "byte " << i;
        }
    }
}

TEST_F(TwentyFourBitBits, NothingToCopyWithoutBitmapOrBuffer)
{
    DeviceBitmap empty;
    EXPECT_EQ(SetBitmapBits(empty, 20, rows.data()), 0);
    EXPECT_EQ(GetBitmapBits(empty, 20, rows.data()), 0);
    EXPECT_EQ(SetBitmapBits(bitmap, 20, nullptr), 0);
    EXPECT_EQ(GetBitmapBits(bitmap, 20, nullptr), 0);
    // A null buffer must not write anything into the bitmap, which is still all zeros.
    EXPECT_EQ(bitmap.bytes(), QByteArray(20, '\0'));
}

TEST(BitmapBits, WritingACopyLeavesTheOriginal)
{
    const DeviceBitmap original(2, 1, PixelFormat::fromDepthCode(16));
    DeviceBitmap copy = original;
    const uint8_t white[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    // Two 16-bit pixels take 4 bytes, and all ones reads back as white.
    ASSERT_EQ(SetBitmapBits(copy, 4, white), 4);
    EXPECT_EQ(copy.pixel(1, 0), rgbColor(255, 255, 255));
    EXPECT_EQ(original.bytes(), QByteArray(4, '\0'));
}

} // namespace

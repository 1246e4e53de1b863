// The copy out of FreeImage checks what FreeImage returns before it copies.
#include "FreeImageBitmap.h"
#include "TestPattern.h"
#include "TiffFixture.h"

#include <gtest/gtest.h>

namespace {

// FreeImage scanlines run bottom-up, so y = 1 is the top row. Red is 10 per column, green is 101
// on top and 100 below, and blue is 7 everywhere.
FreeImageBitmap rgb3x2()
{
    FreeImageBitmap bitmap(FreeImage_Allocate(3, 2, 24));
    for (unsigned y = 0; y < 2; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap.get(), y); // row 0 is the bottom one
        for (unsigned x = 0; x < 3; ++x) {
            row[3 * x + FI_RGBA_RED] = BYTE(10 * x);
            row[3 * x + FI_RGBA_GREEN] = BYTE(100 + y);
            row[3 * x + FI_RGBA_BLUE] = 7;
        }
    }
    return bitmap;
}

// Row 0 of the copy must come from scanline 1, which is why the top pixels have green 101.
TEST(FreeImageBitmapTest, CopiesTopDownWithTheSamePixels)
{
    const FreeImageBitmap bitmap = rgb3x2();
    const QImage image = imageFromFreeImage(bitmap.get(), QSize(3, 2));
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 101, 7));
    EXPECT_EQ(image.pixel(2, 0), qRgb(20, 101, 7));
    EXPECT_EQ(image.pixel(2, 1), qRgb(20, 100, 7));
}

TEST(FreeImageBitmapTest, KeepsTransparency)
{
    FreeImageBitmap bitmap(FreeImage_Allocate(2, 1, 8));
    RGBQUAD* palette = FreeImage_GetPalette(bitmap.get());
    palette[1] = RGBQUAD { 0, 0, 255, 0 }; // red
    BYTE* row = FreeImage_GetScanLine(bitmap.get(), 0);
    row[0] = 0;
    row[1] = 1;
    // All 256 palette entries are opaque except index 0, so pixel 0 must come out fully
    // transparent.
    BYTE alpha[256];
    std::fill(std::begin(alpha), std::end(alpha), BYTE(255));
    alpha[0] = 0;
    FreeImage_SetTransparencyTable(bitmap.get(), alpha, 256);
    const QImage image = imageFromFreeImage(bitmap.get(), QSize(2, 1));
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 0, 0, 255));
}

TEST(FreeImageBitmapTest, ConvertsOtherPixelTypes)
{
    // A 16-bit single-channel bitmap whose extremes, 0 and 65535, must map to black and white.
    FreeImageBitmap bitmap(FreeImage_AllocateT(FIT_UINT16, 2, 1));
    auto* row = reinterpret_cast<unsigned short*>(FreeImage_GetScanLine(bitmap.get(), 0));
    row[0] = 0;
    row[1] = 65535;
    const QImage image = imageFromFreeImage(bitmap.get(), QSize(2, 1));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
}

TEST(FreeImageBitmapTest, RefusesWhatIsNotTheDeclaredPicture)
{
    const FreeImageBitmap bitmap = rgb3x2();
    QByteArray tiff = encodeTiffWithFreeImage(blockPattern(1, 1));
    FIMEMORY* memory
        = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(tiff.data()), DWORD(tiff.size()));
    // FIF_LOAD_NOPIXELS reads only the header, giving a bitmap with a size but no pixel data.
    const FreeImageBitmap header(FreeImage_LoadFromMemory(FIF_TIFF, memory, FIF_LOAD_NOPIXELS));
    FreeImage_CloseMemory(memory);
    ASSERT_TRUE(header);
    // A null bitmap, a swapped size of 2 x 3 for a 3 x 2 bitmap, a zero size and a header-only
    // bitmap must each give a null image.
    EXPECT_TRUE(imageFromFreeImage(nullptr, QSize(3, 2)).isNull());
    EXPECT_TRUE(imageFromFreeImage(bitmap.get(), QSize(2, 3)).isNull());
    EXPECT_TRUE(imageFromFreeImage(bitmap.get(), QSize(0, 0)).isNull());
    EXPECT_TRUE(imageFromFreeImage(header.get(), QSize(16, 16)).isNull()) << "no pixels";
}

} // namespace

/*
 * Helpers shared by the raster tests: a name suffix for each depth parameter, a readable form of a
 * colour, a bitmap filled pixel by pixel, a whole-bitmap comparison that lists every differing
 * pixel, and the colour a bitmap keeps of a given one.
 */
#include "RasterTestSupport.h"

std::string depthName(const ::testing::TestParamInfo<int>& info)
{
    // Gives parameterised tests names such as Depth16.
    return "Depth" + std::to_string(info.param);
}

std::string describeColor(uint32_t colorref)
{
    if (colorref == CLR_INVALID)
        return "invalid";
    return "(" + std::to_string(redOf(colorref)) + ", " + std::to_string(greenOf(colorref)) + ", "
        + std::to_string(blueOf(colorref)) + ")";
}

DeviceBitmap bitmapOf(int width, int height, PixelFormat format,
                      const std::vector<uint32_t>& colors, const LogicalPalette& palette)
{
    DeviceBitmap bitmap(width, height, format, palette);
    // colors.at() throws if the list holds fewer than width x height colours. Each setPixel()
    // reduces its colour to the format.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, colors.at(size_t(y * width + x)));
    }
    return bitmap;
}

::testing::AssertionResult pixelsAre(const DeviceBitmap& bitmap,
                                     const std::vector<uint32_t>& expected)
{
    // The size check comes first so that the indexing below stays inside expected. A mismatch
    // reports only the sizes.
    if (size_t(bitmap.width()) * size_t(bitmap.height()) != expected.size())
        return ::testing::AssertionFailure()
            << "bitmap is " << bitmap.width() << " x " << bitmap.height() << ", expected "
            << expected.size() << " pixels";
    std::string differences;
    // Collects every differing pixel instead of stopping at the first one.
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t want = expected[size_t(y * bitmap.width() + x)];
            const uint32_t got = bitmap.pixel(x, y);
            if (got != want)
                differences += "\n  (" + std::to_string(x) + ", " + std::to_string(y)
                    + "): " + describeColor(got) + ", expected " + describeColor(want);
        }
    }
    if (differences.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixels differ:" << differences;
}

uint32_t keptColor(const DeviceBitmap& bitmap, uint32_t colorref)
{
    // The colour is turned into the value the bitmap would store and read back: (200, 100, 50) at
    // 16 bits becomes (206, 101, 49).
    return bitmap.colorOf(bitmap.deviceValue(colorref));
}

#include "ColorRef.h"
#include "PictureSurface.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every surface of the program keeps its pixels at the display's depth; the
// same drawing must come out the same at each of them, within the depth's
// precision.
class SurfaceDepthTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { Screen::pin(96, 96, 1920, 1080, GetParam()); }
    void TearDown() override { Screen::pin(96, 96, 1920, 1080, 32); }
};

// How far a colour may move at a depth: none at 24 and 32 bits, the dropped
// low bits at 15 and 16, the distance to the nearest system palette entry at 8.
int tolerance(int depth)
{
    switch (depth) {
    case 15:
    case 16:
        return 7;
    case 8:
        return 26;
    default:
        return 0;
    }
}

TEST_P(SurfaceDepthTest, PSetThenPointGivesTheColourWithinTheDepthsPrecision)
{
    PictureSurface surface(QStringLiteral("Picture1"));
    surface.setScaleMode(PictureSurface::ScaleMode::Pixels);
    surface.resize(8, 4);
    EXPECT_EQ(surface.image().format(), PixelFormat::fromDepthCode(GetParam()));
    const uint32_t colours[] = {rgbColor(0, 0, 0),     rgbColor(255, 255, 255), rgbColor(255, 0, 0),
                                rgbColor(0, 255, 0),   rgbColor(0, 0, 255),     rgbColor(200, 100, 50),
                                rgbColor(17, 130, 222), rgbColor(128, 128, 128)};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        surface.pset(i, 2, colours[i]);
        const uint32_t back = surface.point(i, 2);
        EXPECT_LE(std::abs(redOf(back) - redOf(colours[i])), tolerance(GetParam()));
        EXPECT_LE(std::abs(greenOf(back) - greenOf(colours[i])), tolerance(GetParam()));
        EXPECT_LE(std::abs(blueOf(back) - blueOf(colours[i])), tolerance(GetParam()));
    }
    // Black and white are exact everywhere.
    EXPECT_EQ(surface.point(0, 2), rgbColor(0, 0, 0));
    EXPECT_EQ(surface.point(1, 2), rgbColor(255, 255, 255));
    EXPECT_EQ(surface.point(8, 2), CLR_INVALID);
}

// The pixels a string covers when printed white on black without smoothing.
std::vector<bool> coverage(PictureSurface& surface)
{
    std::vector<bool> covered;
    const DeviceBitmap& shown = surface.image();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            covered.push_back(shown.pixel(x, y) != rgbColor(0, 0, 0));
    return covered;
}

std::vector<bool> printed(int depth)
{
    Screen::pin(96, 96, 1920, 1080, depth);
    PictureSurface surface(QStringLiteral("Picture2"));
    surface.setScaleMode(PictureSurface::ScaleMode::Pixels);
    surface.resize(120, 40);
    surface.setAutoRedraw(true);
    surface.setBackColor(rgbColor(0, 0, 0));
    surface.setForeColor(rgbColor(255, 255, 255));
    surface.setFontName(QStringLiteral("Times New Roman"));
    surface.setFontSize(14);
    surface.textFont().setStyleStrategy(QFont::NoAntialias);
    surface.currentX = 3;
    surface.currentY = 2;
    surface.print(QStringLiteral("Lumaro 1.1"));
    return coverage(surface);
}

TEST_P(SurfaceDepthTest, PrintCoversTheSamePixelsAsAt32Bits)
{
    const std::vector<bool> reference = printed(32);
    const std::vector<bool> here = printed(GetParam());
    EXPECT_GT(std::count(reference.begin(), reference.end(), true), 50);
    EXPECT_EQ(here, reference);
}

INSTANTIATE_TEST_SUITE_P(Depths, SurfaceDepthTest, ::testing::Values(8, 15, 16, 24, 32),
                         [](const auto& info) { return std::to_string(info.param) + "bits"; });

} // namespace

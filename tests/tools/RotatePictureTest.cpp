/*
 * Tests the quarter-turn helper rotateCells on small lettered grids and on a large random grid,
 * then RotatePicture between real picture surfaces at display depths 8, 15, 16, 24 and 32. The
 * grid tests keep one letter per cell in the red component and read the rows back as a
 * slash-separated string. The surface tests pin the screen depth for each parameter, show a
 * picture the way a fit leaves it, and then check the turned surface's size, pixels and kept
 * picture.
 */
#include "PictureSurface.h"
#include "RotateCells.h"
#include "RotatePicture.h"
#include "Screen.h"

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

// Cells named by one letter each, kept in the red component.
PixelGrid lettered(int width, int height, const char* letters)
{
    // letters must hold at least width x height characters, read row by row.
    PixelGrid grid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grid(x, y).red = uint8_t(letters[y * width + x]);
    return grid;
}

std::string lettersOf(const PixelGrid& grid)
{
    std::string letters;
    for (int y = 0; y < grid.height(); ++y) {
        if (y > 0)
            letters += '/';
        for (int x = 0; x < grid.width(); ++x)
            letters += char(grid(x, y).red);
    }
    return letters;
}

TEST(RotateCellsTest, QuarterTurnsHalfTurnAndNone)
{
    struct Case {
        int width, height;
        const char* cells;
        int16_t angle;
        const char* turned; // rows separated by "/"
    };
    // Tracing the 2 x 2 clockwise case: the columns A/C and B/D, each read bottom to top, become
    // the new rows, so the result reads CA/DB.
    const Case cases[] = {
        {2, 2, "ABCD", 0, "AB/CD"},
        {2, 2, "ABCD", 90, "CA/DB"},
        {2, 2, "ABCD", 180, "DC/BA"},
        {2, 2, "ABCD", 270, "BD/AC"},
        {2, 1, "AB", 90, "A/B"}, // row 0 becomes the rightmost column
        {2, 1, "AB", 270, "B/A"}, // row 0 becomes the leftmost column, read bottom to top
        {3, 2, "ABCDEF", 90, "DA/EB/FC"},
        {3, 2, "ABCDEF", 270, "CF/BE/AD"},
        {3, 2, "ABCDEF", 180, "FED/CBA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cells) + " by " + std::to_string(c.angle));
        EXPECT_EQ(lettersOf(rotateCells(lettered(c.width, c.height, c.cells), c.angle)), c.turned);
    }
}

// Large enough to cross the tiles the quarter turn works in.
TEST(RotateCellsTest, QuarterTurnsOfALargeGridMatchTheirDefinition)
{
    PixelGrid grid(70, 45);
    QRandomGenerator random(3);
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            grid(x, y) = {uint8_t(random.bounded(256)), uint8_t(x), uint8_t(y)};
    const PixelGrid clockwise = rotateCells(grid, 90);
    const PixelGrid counter = rotateCells(grid, 270);
    ASSERT_EQ(clockwise.width(), 45);
    ASSERT_EQ(clockwise.height(), 70);
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            // Clockwise, source (x, y) lands at column 44 - y, row x; counter-clockwise, at column
            // y, row 69 - x. For example, (0, 0) goes to the top-right (44, 0) in the first and to
            // the bottom-left (0, 69) in the second.
            ASSERT_EQ(clockwise(45 - 1 - y, x), grid(x, y)) << x << ", " << y;
            ASSERT_EQ(counter(y, 70 - 1 - x), grid(x, y)) << x << ", " << y;
        }
    EXPECT_EQ(rotateCells(clockwise, 270), grid);
}

TEST(RotateCellsTest, AnyOtherAngleIsAProgrammingError)
{
    EXPECT_THROW(rotateCells(PixelGrid(2, 2), 45), std::invalid_argument);
    // Only 0, 90, 180 and 270 are accepted in the cases here; -90 is refused even though it
    // describes the same turn as 270.
    EXPECT_THROW(rotateCells(PixelGrid(2, 2), -90), std::invalid_argument);
}

// Through real surfaces at every display depth.
class RotatePictureTest : public ::testing::TestWithParam<int> {
protected:
    // Each test runs with the screen pinned to the parameter's depth, and TearDown puts 32 bits
    // back so later tests start from that depth.
    void SetUp() override { Screen::pin(96, 96, 1920, 1080, GetParam()); }
    void TearDown() override { Screen::pin(96, 96, 1920, 1080, 32); }

    // A surface showing the picture, as a fit leaves it: drawn, kept as its
    // picture, persistent drawing off.
    static void show(PictureSurface& surface, const QImage& picture)
    {
        // Auto-redraw is on only around the paint, and the picture is taken from the image before
        // it is switched off.
        surface.resize(picture.size());
        surface.setAutoRedraw(true);
        surface.paintPicture(picture, 0, 0, surface.scaleWidth(), surface.scaleHeight());
        surface.setPicture(surface.image());
        surface.setAutoRedraw(false);
    }
};

TEST_P(RotatePictureTest, TwoByOneTurnsWithATopOrBOnTop)
{
    QImage ab(2, 1, QImage::Format_RGB32);
    ab.setPixel(0, 0, qRgb(200, 30, 60)); // A
    ab.setPixel(1, 0, qRgb(20, 180, 240)); // B
    PictureSurface from(QStringLiteral("Picture3"));
    show(from, ab);
    // The expected values are read from the surface rather than from the source colours, because
    // at low depths the device may store them differently; the ASSERT_NE guards against both
    // colours collapsing into one.
    const uint32_t a = from.image().pixel(0, 0);
    const uint32_t b = from.image().pixel(1, 0);
    ASSERT_NE(a, b);

    // At 90 the single row becomes a column with A on top; at 270 B is on top.
    for (const auto& [angle, top, bottom] : {std::tuple{int16_t(90), a, b}, std::tuple{int16_t(270), b, a}}) {
        SCOPED_TRACE(angle);
        PictureSurface to(QStringLiteral("Picture4"));
        RotatePicture(from, to, angle);
        ASSERT_EQ(to.image().size(), QSize(1, 2));
        EXPECT_EQ(to.innerSize(), QSize(1, 2));
        EXPECT_EQ(to.image().pixel(0, 0), top);
        EXPECT_EQ(to.image().pixel(0, 1), bottom);
        EXPECT_EQ(to.picture().size(), QSize(1, 2)) << "the turned picture is kept as its picture";
        EXPECT_EQ(to.picture().pixel(0, 0), top);
    }
}

// +90 then -90 gives the picture back: the device values themselves, so
// colours exactly at 24 and 32 bits, within the device's precision at 15 and
// 16, and the palette's colours at 8.
TEST_P(RotatePictureTest, ClockwiseThenCounterClockwiseGivesThePictureBack)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    PictureSurface from(QStringLiteral("Picture3"));
    show(from, picture);
    PictureSurface turned(QStringLiteral("Picture4"));
    PictureSurface back(QStringLiteral("Picture5"));
    // Border style 1 adds 4 to each outer dimension (7 + 4 by 5 + 4), while the inner drawing area
    // stays 7 by 5.
    back.setBorderStyle(1); // the border allowance stays; the drawing area is exact
    RotatePicture(from, turned, 90);
    RotatePicture(turned, back, 270);

    ASSERT_EQ(back.innerSize(), QSize(7, 5));
    EXPECT_EQ(back.size(), QSize(7 + 4, 5 + 4));
    if (GetParam() == 8) {
        // Through the palette: the same colours (two entries may share one).
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(back.image().pixel(x, y), from.image().pixel(x, y)) << x << ", " << y;
        return;
    }
    // Above 8 bits the stored device bytes must match exactly. The colour check then allows up to
    // 7 per channel at 15 and 16 bits, which is the most a 5-bit channel can lose by truncation,
    // and 0 at the other depths.
    EXPECT_EQ(back.image().bytes(), from.image().bytes());
    const int precision = GetParam() == 15 || GetParam() == 16 ? 7 : 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const QColor got = QColor::fromRgb(back.image().toQImage().pixel(x, y));
            const QColor want = QColor::fromRgb(picture.pixel(x, y));
            EXPECT_LE(std::abs(got.red() - want.red()), precision);
            EXPECT_LE(std::abs(got.green() - want.green()), precision);
            EXPECT_LE(std::abs(got.blue() - want.blue()), precision);
        }
}

// The name generator gives test names such as Depth8 and Depth32 in place of numeric indices.
INSTANTIATE_TEST_SUITE_P(EveryDepth, RotatePictureTest, ::testing::Values(8, 15, 16, 24, 32),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Depth" + std::to_string(info.param);
                         });

} // namespace

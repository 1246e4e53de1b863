/*
 * Checks fitSize, which scales a size down into a box while keeping its aspect ratio and never
 * enlarging it. Also checks FitPictureToPreview, which resizes a PictureSurface to the fitted
 * size, draws the picture on it and can centre it horizontally on the screen.
 */
#include "FitPictureToPreview.h"
#include "PictureSurface.h"
#include "Screen.h"
#include "StdPicture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// narrowed and shortened are true when the width or the height, respectively, exceeds the box.
struct FitCase {
    double w, h, boxW, boxH;
    double fitW, fitH;
    bool narrowed, shortened;
};

class FitSizeCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitSizeCases, ReducesOnlyKeepingAspect)
{
    const FitCase c = GetParam();
    const FitResult fit = fitSize(c.w, c.h, c.boxW, c.boxH);
    EXPECT_NEAR(fit.width, c.fitW, 0.01);
    EXPECT_NEAR(fit.height, c.fitH, 0.01);
    EXPECT_EQ(fit.narrowed, c.narrowed);
    EXPECT_EQ(fit.shortened, c.shortened);
}

// For 4000x3000 in 1280x900 the ratios are 0.32 and 0.3, and the smaller one wins, giving
// 1200x900; 300x1000 in 1000x700 scales by 0.7 to 210x700, with only the height over the box.
INSTANTIATE_TEST_SUITE_P(
    Pixels, FitSizeCases,
    ::testing::Values(FitCase{4000, 3000, 1280, 900, 1200, 900, true, true},
                      FitCase{4000, 3000, 1000, 700, 933.33, 700, true, true},
                      FitCase{1200, 400, 1000, 700, 1000, 333.33, true, false},
                      FitCase{300, 1000, 1000, 700, 210, 700, false, true},
                      FitCase{400, 300, 1000, 700, 400, 300, false, false}));

TEST(FitPictureToPreviewTest, ResizesDrawsAndCentresOnTheScreen)
{
    PictureSurface preview(QStringLiteral("Picture1"));
    preview.setAutoRedraw(true);
    preview.resize(1280, 900);
    preview.move(0, 0);
    StdPicture picture;
    picture.natural = QSize(4000, 3000);
    picture.image = solidImage(400, 300, Qt::red);
    const FitResult fit = FitPictureToPreview(preview, picture);
    // The result is 15 times the pixel size: 1200 gives 18000 and 900 gives 13500.
    EXPECT_DOUBLE_EQ(fit.width, 18000);
    EXPECT_DOUBLE_EQ(fit.height, 13500);
    EXPECT_EQ(preview.size(), QSize(1200, 900));
    // Centred on a 1920-pixel-wide screen: (1920 - 1200) / 2 = 360.
    EXPECT_EQ(preview.x(), (1920 - 1200) / 2);
    EXPECT_EQ(preview.y(), 0);
    EXPECT_EQ(preview.picture().size(), QSize(1200, 900));
    // The bottom-right pixel is red, so the 400x300 image was stretched over the whole 1200x900
    // surface.
    EXPECT_EQ(preview.picture().toQImage().pixelColor(1199, 899), QColor(255, 0, 0));

    // A small picture keeps its size; without centring the surface stays put.
    preview.resize(1280, 900);
    preview.move(5, 7);
    picture.natural = QSize(40, 30);
    picture.image = solidImage(40, 30, Qt::blue);
    FitPictureToPreview(preview, picture, false);
    EXPECT_EQ(preview.size(), QSize(40, 30));
    EXPECT_EQ(preview.pos(), QPoint(5, 7));
}

} // namespace

/*
 * Covers three areas. LoadPicture reports a natural size in pixels and twips, decodes large JPEGs
 * reduced, and throws RuntimeError naming the file with a number and English and Malay text.
 * SavePicture always writes a 24-bit BMP, whatever the extension, and returns a failure naming an
 * unwritable path. PictureSurface keeps a persistent image and a shown image that AutoRedraw and
 * refresh keep apart, and converts twips to pixels at 15 per pixel.
 */
#include "PictureSurface.h"
#include "RuntimeError.h"
#include "SavePicture.h"
#include "StdPicture.h"
#include "TestSupport.h"

#include <FreeImage.h>

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(StdPictureTest, LoadsBmpJpegPngWithNaturalSizeInTwips)
{
    QTemporaryDir dir;
    for (const char* format : {"bmp", "jpg", "png"}) {
        SCOPED_TRACE(format);
        const QString path = dir.filePath(QStringLiteral("p.") + QLatin1String(format));
        writeImage(path, solidImage(40, 30, Qt::red), format);
        const StdPicture picture = LoadPicture(path);
        EXPECT_EQ(picture.natural, QSize(40, 30));
        // 15 twips per pixel: 40 × 15 = 600 and 30 × 15 = 450.
        EXPECT_DOUBLE_EQ(picture.widthTwips(), 600);
        EXPECT_DOUBLE_EQ(picture.heightTwips(), 450);
    }
}

TEST(StdPictureTest, LargeJpegDecodesReducedButKeepsItsNaturalSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.jpg"));
    writeImage(path, solidImage(4000, 3000, Qt::blue), "jpg");
    // Each expected factor is the largest of 1, 2, 4, 8 whose reduced size still covers the bound.
    // 4000 / 2 = 2000 covers 1280 but 4000 / 4 = 1000 does not. 4000 / 8 = 500 covers 400. 800 is
    // already under 1280.
    EXPECT_EQ(jpegReductionFor(QSize(4000, 3000), QSize(1280, 900)), 2);
    EXPECT_EQ(jpegReductionFor(QSize(4000, 3000), QSize(400, 300)), 8);
    EXPECT_EQ(jpegReductionFor(QSize(800, 600), QSize(1280, 900)), 1);
    const StdPicture picture = LoadPicture(path, QSize(1280, 900));
    EXPECT_EQ(picture.natural, QSize(4000, 3000));
    // The decoded pixels are the halved 2000 × 1500, while natural still holds the file's own
    // size.
    EXPECT_EQ(picture.image.size(), QSize(2000, 1500));
}

TEST(StdPictureTest, FailuresNameTheFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.jpg"));
    writeText(corrupt, "this is not a picture");
    // A missing file and a file whose bytes are not an image must both throw, and the description
    // must contain the full path.
    for (const QString& path : {missing, corrupt}) {
        try {
            LoadPicture(path);
            ADD_FAILURE() << "no failure for " << path.toStdString();
        } catch (const RuntimeError& e) {
            EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        }
    }
}

TEST(StdPictureTest, FailuresKeepTheDecodersNumberAndBothLanguages)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    writeImage(cut, solidImage(64, 64, Qt::red), "jpg");
    // Rewriting the file with only its first 300 bytes leaves a cut-off JPEG, which must fail as
    // damaged rather than as missing.
    writeText(cut, readBytes(cut).left(300));
    struct Case {
        QString path;
        long number;
        QString malay;
    };
    // Each case pairs a failure with the number LoadPicture must report and the start of its
    // description in "bm". The missing file's text ends with the path, while the damaged file's
    // text begins with it.
    for (const Case& c : { Case { missing, 53, QStringLiteral("Fail tidak dijumpai: ") + missing },
             Case { cut, 481, cut + QStringLiteral(" rosak: ") } }) {
        try {
            LoadPicture(c.path);
            ADD_FAILURE() << "no failure for " << c.path.toStdString();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_TRUE(e.description(QStringLiteral("bm")).startsWith(c.malay))
                << e.description(QStringLiteral("bm")).toStdString();
        }
    }
}

TEST(StdPictureTest, SavePictureWritesA24BitBitmapWhateverTheName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.jpg"));
    QImage image = solidImage(3, 2, QColor(10, 20, 30));
    image.setPixelColor(2, 1, QColor(200, 100, 50));
    // An empty MaybeFailure means success, so false here is the passing result; the .jpg name does
    // not change the format written.
    EXPECT_FALSE(SavePicture(DeviceBitmap::fromQImage(image, PixelFormat{32}), path));
    const QByteArray native = QFile::encodeName(path);
    // FreeImage_GetFileType identifies the format from the file's contents, so this proves BMP
    // bytes rather than a BMP name.
    EXPECT_EQ(FreeImage_GetFileType(native.constData(), 0), FIF_BMP);
    FIBITMAP* bitmap = FreeImage_Load(FIF_BMP, native.constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 24u);
    RGBQUAD colour;
    // Qt's row 1 of this 2-row image is FreeImage's row 0.
    FreeImage_GetPixelColor(bitmap, 2, 0, &colour); // FreeImage rows are bottom-up
    EXPECT_EQ(colour.rgbRed, 200);
    EXPECT_EQ(colour.rgbGreen, 100);
    EXPECT_EQ(colour.rgbBlue, 50);
    FreeImage_Unload(bitmap);
}

TEST(StdPictureTest, UnwritablePathFailsAndNamesIt)
{
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("file.txt")), "x");
    // The path puts out.bmp under a regular file, so no directory can hold it and the save must
    // fail.
    const QString path = dir.filePath(QStringLiteral("file.txt/out.bmp"));
    const MaybeFailure failure
        = SavePicture(DeviceBitmap::fromQImage(solidImage(2, 2, Qt::white), PixelFormat{32}), path);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->description.eng.contains(path));
    EXPECT_TRUE(failure->description.bm.contains(path));
    // The failed save must not leave a partial file named path plus ".part" behind.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
}

TEST(PictureSurfaceTest, PersistentAndVolatileDrawing)
{
    PictureSurface surface(QStringLiteral("Picture1"));
    surface.resize(20, 10);
    surface.setBackColor(0x000000);
    surface.cls();
    surface.setAutoRedraw(true);
    // In the default scale mode, (1, 1) lies inside pixel (0, 0). The colour's low byte is red, so
    // 0x0000FF reads back as QColor(255, 0, 0).
    surface.pset(1, 1, 0x0000FF); // twips: pixel 0, 0
    EXPECT_EQ(surface.image().toQImage().pixelColor(0, 0), QColor(255, 0, 0));
    surface.setAutoRedraw(false);
    surface.setScaleMode(PictureSurface::ScaleMode::Pixels);
    // With AutoRedraw off, pset reaches only the shown image; image() keeps black at (5, 5) until
    // refresh copies the persistent image over the shown one.
    surface.pset(5, 5, 0xFFFFFF);
    EXPECT_EQ(surface.shownImage().toQImage().pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(surface.image().toQImage().pixelColor(5, 5), QColor(0, 0, 0));
    surface.refresh();
    EXPECT_EQ(surface.shownImage().toQImage().pixelColor(5, 5), QColor(0, 0, 0));
    // The red drawn while AutoRedraw was on survives the refresh, and point reads it in pixel
    // units.
    EXPECT_EQ(surface.point(0, 0), 0x0000FFu);
}

TEST(PictureSurfaceTest, PaintPictureStretchesInTwips)
{
    PictureSurface surface(QStringLiteral("Picture1"));
    // 1500 / 15 = 100 and 750 / 15 = 50.
    surface.resizeTwips(1500, 750); // 100 x 50 pixels
    EXPECT_EQ(surface.size(), QSize(100, 50));
    surface.setAutoRedraw(true);
    // The 10 × 10 image is stretched across the whole 100 × 50 surface, so even the far corner
    // (99, 49) is green.
    surface.paintPicture(solidImage(10, 10, Qt::green), 0, 0, 1500, 750);
    EXPECT_EQ(surface.image().toQImage().pixelColor(99, 49), QColor(0, 255, 0));
    // Once the drawing becomes the Picture, cls clears to the picture instead of to the back
    // colour; clearPicture removes it, leaving white.
    surface.setPicture(surface.image());
    surface.cls();
    EXPECT_EQ(surface.image().toQImage().pixelColor(50, 25), QColor(0, 255, 0)); // the picture stays
    surface.clearPicture();
    EXPECT_EQ(surface.image().toQImage().pixelColor(50, 25), QColor(255, 255, 255));
}

} // namespace

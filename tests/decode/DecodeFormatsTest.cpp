// Good pictures of every format decode to the right pixels, told apart by
// their content whatever their name; large JPEGs decode reduced.
#include "BmpFixture.h"
#include "DecodePicture.h"
#include "ForkedDecode.h"
#include "GifFixture.h"
#include "JpegFixture.h"
#include "PngFixture.h"
#include "TestPattern.h"
#include "TiffFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

::testing::AssertionResult near(QRgb actual, QRgb expected, int tolerance)
{
    // Takes the largest per-channel difference and also requires full opacity. For example, actual
    // (10,20,30) against expected (14,20,26) gives worst 4, which passes a tolerance of 8.
    const int worst = std::max({ std::abs(qRed(actual) - qRed(expected)),
        std::abs(qGreen(actual) - qGreen(expected)), std::abs(qBlue(actual) - qBlue(expected)) });
    if (worst <= tolerance && qAlpha(actual) == 255)
        return ::testing::AssertionSuccess();
    // Both colours print as 8-digit ARGB hex, so an alpha mismatch shows even when the channels
    // are close.
    return ::testing::AssertionFailure() << QStringLiteral("#%1, expected #%2 within %3")
                                                .arg(actual, 8, 16, QLatin1Char('0'))
                                                .arg(expected, 8, 16, QLatin1Char('0'))
                                                .arg(tolerance)
                                                .toStdString();
}

// A write failure is recorded without stopping the test, and the path is still returned, so the
// decode that follows reports what it finds.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// On a Failure, the English description is recorded as a test failure and a default DecodedPicture
// is returned, so the caller's size assertions fail instead of reading a missing alternative.
DecodedPicture decoded(const QString& path, QSize fitBox = QSize())
{
    DecodeResult result = DecodePicture(path, fitBox);
    if (const auto* failure = std::get_if<Failure>(&result)) {
        ADD_FAILURE() << failure->description.eng.toStdString();
        return {};
    }
    return std::get<DecodedPicture>(std::move(result));
}

// One format case. tolerance is the largest per-channel error allowed at a block centre, and
// expected maps a pattern colour to what that format should yield, which is unchanged by default.
struct GoodFile {
    const char* label;
    std::function<QByteArray(const QImage&)> encode;
    int tolerance; // 0: lossless
    std::function<QRgb(QRgb)> expected = [](QRgb colour) { return colour; };
};

// Greyscale JPEG keeps only luminance, so the expectation uses qGray. For example, qRgb(220,30,30)
// gives (220*11+30*16+30*5)/32 = 95 and becomes qRgb(95,95,95).
QRgb grey(QRgb colour)
{
    const int g = qGray(colour);
    return qRgb(g, g, g);
}

// Labels double as test names, so they must stay unique and use only letters, digits and
// underscores. Lossy JPEG cases allow an error of 8, and lossless ones allow none.
const GoodFile kGoodFiles[] = {
    { "jpeg_baseline", [](const QImage& i) { return encodeJpeg(i); }, 8 },
    { "jpeg_progressive_444",
        [](const QImage& i) { return encodeJpeg(i, { .progressive = true, .subsampled = false }); },
        8 },
    { "jpeg_grey", [](const QImage& i) { return encodeJpeg(i, { .colour = JpegColour::Grey }); }, 8,
        grey },
    { "jpeg_cmyk", [](const QImage& i) { return encodeJpeg(i, { .colour = JpegColour::Cmyk }); },
        8 },
    { "jpeg_ycck", [](const QImage& i) { return encodeJpeg(i, { .colour = JpegColour::Ycck }); },
        8 },
    // A later JFIF version is only a label; libjpeg warns and decodes as usual.
    { "jpeg_jfif_2_1", [](const QImage& i) { return withJfifVersion(encodeJpeg(i), 2, 1); }, 8 },
    { "png", encodePng, 0 },
    { "bmp", encodeBmp, 0 },
    { "gif", encodeGif, 0 },
    { "tiff_strips", [](const QImage& i) { return encodeTiff(i); }, 0 },
    { "tiff_freeimage_lzw", encodeTiffWithFreeImage, 0 },
};

// Lets gtest print a failing case by its label instead of the struct's raw bytes.
void PrintTo(const GoodFile& file, std::ostream* out) { *out << file.label; }

class GoodFileTest : public ::testing::TestWithParam<GoodFile> { };

// With no fit box, the picture must come back at its natural size, so both sizes are checked
// against 64 x 48.
TEST_P(GoodFileTest, DecodesEveryBlockWhateverTheName)
{
    const GoodFile& good = GetParam();
    QTemporaryDir dir;
    // Every picture is named as a JPEG and a JPEG as a PNG: only the content counts.
    const QString name = QString::fromLatin1(good.label).startsWith(QLatin1String("jpeg"))
        ? QStringLiteral("picture.png")
        : QStringLiteral("picture.jpg");
    const QString path = writeFile(dir, name, good.encode(blockPattern()));
    const DecodedPicture picture = decoded(path);
    ASSERT_EQ(picture.natural, QSize(64, 48));
    ASSERT_EQ(picture.image.size(), QSize(64, 48));
    // Samples only the 4 x 3 block centres, away from block edges where lossy coding blends
    // neighbouring colours.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            SCOPED_TRACE(testing::Message() << "block " << col << ", " << row);
            const QPoint centre = blockCentre(col, row);
            EXPECT_TRUE(near(
                picture.image.pixel(centre), good.expected(blockColour(col, row)), good.tolerance));
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, GoodFileTest, ::testing::ValuesIn(kGoodFiles),
    [](const auto& info) { return std::string(info.param.label); });

// 1001 x 601 at 1/4 rounds up to 251 x 151, because 250.25 and 150.25 are rounded up. 1/8 would
// give 126 x 76, which is below 80 in height, so 1/4 is the smallest scale that still covers 130 x
// 80.
TEST(JpegScaleTest, KeepsLibjpegsRoundedUpSizeAndTheNaturalOne)
{
    QTemporaryDir dir;
    const QString path = writeFile(
        dir, QStringLiteral("odd.jpg"), encodeJpeg(blockPattern(4, 3).scaled(1001, 601)));
    // 1/4 still covers a 130 x 80 box; libjpeg gives 251 x 151, not 250 x 150.
    const DecodedPicture picture = decoded(path, QSize(130, 80));
    EXPECT_EQ(picture.natural, QSize(1001, 601));
    EXPECT_EQ(picture.image.size(), QSize(251, 151));
}

// A 100-megapixel camera photo in quarters of one colour each.
QRgb quarterColour(int x, int y, int width, int height)
{
    // The bottom half adds 2 and the right half adds 1. For example, x = 6000, y = 0 in 12000 x
    // 8400 gives index 1, the green quarter.
    static const QRgb colours[]
        = { qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(40, 60, 210), qRgb(240, 240, 240) };
    return colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
}

class HundredMegapixelTest : public ::testing::TestWithParam<bool> { };

TEST_P(HundredMegapixelTest, LoadsFittedWithinTheBudget)
{
    // 12000 x 8400 is 100.8 million pixels.
    const int width = 12000;
    const int height = 8400;
    const bool progressive = GetParam();
    QTemporaryDir dir;
    // The callback fills row y as width RGB triples, advancing rgb by 3 bytes per pixel.
    const QString path = writeFile(dir, QStringLiteral("camera.jpg"),
        encodeJpegRows(width, height,
            [&](int y, unsigned char* rgb) {
                for (int x = 0; x < width; ++x, rgb += 3) {
                    const QRgb c = quarterColour(x, y, width, height);
                    rgb[0] = uchar(qRed(c));
                    rgb[1] = uchar(qGreen(c));
                    rgb[2] = uchar(qBlue(c));
                }
            },
            { .progressive = progressive, .quality = 75 }));

    // Decodes in a child process, so the peak reported is the child's alone, and a crash or hang
    // ends as a result instead of ending the test program.
    const ForkedDecode outcome = ForkedDecode::run(path, QSize(1280, 900));
    ASSERT_EQ(outcome.end, ForkedDecode::End::Decoded) << outcome.english.toStdString();
    EXPECT_EQ(outcome.natural, QSize(width, height));
    // 12000 / 8 = 1500 and 8400 / 8 = 1050 cover 1280 x 900, while 1/16 would give only 750 x 525.
    EXPECT_EQ(outcome.decodedSize, QSize(1500, 1050)); // 1/8 covers the box
    const QImage& image = outcome.image;
    ASSERT_EQ(image.size(), QSize(1500, 1050));
    // These are the centres of the four quarters of the 1500 x 1050 result. Multiplying by 8 maps
    // each point back to the full-size coordinates the colour was written at.
    for (const QPoint at :
        { QPoint(375, 262), QPoint(1125, 262), QPoint(375, 787), QPoint(1125, 787) })
        EXPECT_TRUE(near(image.pixel(at), quarterColour(at.x() * 8, at.y() * 8, width, height), 8));
    // AddressSanitizer's own allocations would count in the child's peak, so the budget is only
    // checked without it.
    if (!underAddressSanitizer()) {
        EXPECT_LT(outcome.peakGrowthMiB, 1024);
    }
    // Printed for the log only. Nothing here is asserted.
    std::printf("    12000 x 8400 %s: peak +%.1f MiB, %.3f s processor\n",
        progressive ? "progressive" : "baseline", outcome.peakGrowthMiB, outcome.processorSeconds);
}

INSTANTIATE_TEST_SUITE_P(Jpeg, HundredMegapixelTest, ::testing::Bool(),
    [](const auto& info) { return std::string(info.param ? "progressive" : "baseline"); });

} // namespace

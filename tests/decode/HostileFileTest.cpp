// Hostile files, each refused with a failure that says why and names the
// file, in a child process whose peak memory is read: a refusal must come
// from the header, before the pixels are decoded.
#include "BmpFixture.h"
#include "ForkedDecode.h"
#include "GifFixture.h"
#include "JpegFixture.h"
#include "PngFixture.h"
#include "TestPattern.h"
#include "TiffFixture.h"

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Far below what decoding any of these declared sizes would take (gigabytes),
// far above what a refusal costs (about nothing).
constexpr double kMaxPeakGrowthMiB = 128;

const QSize kFitBox(1280, 900);

struct Refusal {
    const char* english;
    const char* malay;
};
const Refusal kTooLarge { "is too large to open: it declares ",
    "terlalu besar untuk dibuka: ia menyatakan " };
const Refusal kDamaged { " is damaged: ", " rosak: " };
const Refusal kCannotOpen { " cannot be opened: ", " tidak dapat dibuka: " };
const Refusal kNotAPicture { " is not a picture Lumaro can read",
    " bukan gambar yang boleh dibaca oleh Lumaro" };

struct HostileFile {
    const char* name; // the file's name too
    std::function<QByteArray()> bytes;
    Refusal refusal;
    const char* detail; // in the English description, after the refusal
};

// An 8-bit run-length BMP whose rows all end at once (an end-of-line code
// each), with a 256-colour palette.
QByteArray rle8BmpOfEmptyRows(qint32 width, qint32 height)
{
    QByteArray bytes = bmpWithSize(width, height, 8, 1024);
    qToLittleEndian<quint32>(54 + 1024, bytes.data() + 10);
    qToLittleEndian<quint32>(1, bytes.data() + 30); // BI_RLE8
    for (qint32 row = 0; row < height; ++row)
        bytes.append("\0\0", 2);
    bytes.append("\0\1", 2); // end of bitmap
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 2);
    return bytes;
}

// Noise compresses badly, so cuts at 10 %, 50 % and 90 % land in the pixels.
QImage noisyImage()
{
    QImage image(256, 192, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

// The noise in 256 colours, for GIF.
QImage noisyImage256()
{
    QImage image = noisyImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, image.pixel(x, y) & 0xFFE0E0C0u);
    return image;
}

QByteArray jpegWithMarkerInsideData()
{
    QByteArray jpeg = encodeJpeg(noisyImage());
    const qsizetype middle = jpeg.size() / 2;
    jpeg[middle] = char(0xFF);
    jpeg[middle + 1] = char(0xD9); // an end-of-image marker in mid-scan
    return jpeg;
}

QByteArray tgaHeader(quint16 width, quint16 height, int size)
{
    QByteArray bytes(size, '\0');
    bytes[2] = 10; // run-length true colour
    bytes[12] = char(width & 0xFF);
    bytes[13] = char(width >> 8);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char(height >> 8);
    bytes[16] = 24;
    return bytes;
}

const JpegOptions kBaseline {};
const JpegOptions kProgressive { .progressive = true };
const JpegOptions kProgressive444 { .progressive = true, .subsampled = false };

const HostileFile kHostileFiles[] = {
    // Declared sizes no photo has.
    { "huge.jpg", [] { return withJpegSize(encodeJpeg(blockPattern()), 65000, 65000); }, kTooLarge,
        "65000 x 65000 pixels" },
    { "huge.png", [] { return withPngSize(encodePng(blockPattern()), 65000, 65000); }, kTooLarge,
        "65000 x 65000 pixels" },
    { "huge.bmp", [] { return bmpWithSize(65000, 65000, 24, 64); }, kTooLarge,
        "65000 x 65000 pixels" },
    { "huge.tif", [] { return tiffWithSize(65000, 65000, 64); }, kTooLarge,
        "65000 x 65000 pixels" },
    { "huge.gif", [] { return gifWithSize(65000, 65000); }, kTooLarge, "65000 x 65000 pixels" },
    { "tall-446-bytes.bmp", [] { return bmpWithSize(1, 0x7FFFFFFF, 24, 446 - 54); }, kTooLarge,
        "1 x 2147483647 pixels" },
    { "wide-54-bytes.bmp", [] { return bmpWithSize(3538944, 1072, 24, 0); }, kTooLarge,
        "3538944 x 1072 pixels" },
    // Run-length data can leave whole rows out: 2 KB that would take about
    // 1 GB at 8 bits a pixel and as much again at 32.
    { "rle-2k.bmp", [] { return rle8BmpOfEmptyRows(11844608, 20); }, kTooLarge,
        "11844608 x 20 pixels" },
    // Within the pixel limit, but its coefficients alone need 1.5 GB.
    { "progressive-444-16000.jpg",
        [] { return withJpegSize(encodeJpeg(blockPattern(), kProgressive444), 16000, 16000); },
        kTooLarge, "16000 x 16000 pixels" },
    // Sizes within the budget whose data is not there.
    { "baseline-16000.jpg", [] { return withJpegSize(encodeJpeg(blockPattern()), 16000, 16000); },
        kDamaged, "Corrupt JPEG data: premature end of data segment" },
    { "progressive-444-12000x8400.jpg",
        [] { return withJpegSize(encodeJpeg(blockPattern(), kProgressive444), 12000, 8400); },
        kDamaged, "Corrupt JPEG data: premature end of data segment" },
    { "wide-9k.bmp", [] { return bmpWithSize(67108864, 1, 24, 9 * 1024 - 54); }, kDamaged,
        "the file ends before the picture does" },
    { "wide.tif", [] { return tiffWithSize(70000000, 1, 64); }, kDamaged,
        "the file ends before the picture does" },
    // Truncated files.
    { "cut-10.jpg", [] { return truncated(encodeJpeg(noisyImage(), kBaseline), 10); }, kDamaged,
        "Premature end of JPEG file" },
    { "cut-50.jpg", [] { return truncated(encodeJpeg(noisyImage(), kBaseline), 50); }, kDamaged,
        "Premature end of JPEG file" },
    { "cut-90.jpg", [] { return truncated(encodeJpeg(noisyImage(), kBaseline), 90); }, kDamaged,
        "Premature end of JPEG file" },
    { "cut-10-progressive.jpg",
        [] { return truncated(encodeJpeg(noisyImage(), kProgressive), 10); }, kDamaged,
        "Premature end of JPEG file" },
    { "cut-50-progressive.jpg",
        [] { return truncated(encodeJpeg(noisyImage(), kProgressive), 50); }, kDamaged,
        "Premature end of JPEG file" },
    { "cut-90-progressive.jpg",
        [] { return truncated(encodeJpeg(noisyImage(), kProgressive), 90); }, kDamaged,
        "Premature end of JPEG file" },
    { "cut-10.png", [] { return truncated(encodePng(noisyImage()), 10); }, kDamaged, "" },
    { "cut-50.png", [] { return truncated(encodePng(noisyImage()), 50); }, kDamaged, "" },
    { "cut-90.png", [] { return truncated(encodePng(noisyImage()), 90); }, kDamaged, "" },
    { "cut-10.bmp", [] { return truncated(encodeBmp(noisyImage()), 10); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-50.bmp", [] { return truncated(encodeBmp(noisyImage()), 50); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-90.bmp", [] { return truncated(encodeBmp(noisyImage()), 90); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-10.gif", [] { return truncated(encodeGif(noisyImage256()), 10); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-50.gif", [] { return truncated(encodeGif(noisyImage256()), 50); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-90.gif", [] { return truncated(encodeGif(noisyImage256()), 90); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-10.tif", [] { return truncated(encodeTiff(noisyImage()), 10); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-50.tif", [] { return truncated(encodeTiff(noisyImage()), 50); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-90.tif", [] { return truncated(encodeTiff(noisyImage()), 90); }, kDamaged,
        "the file ends before the picture does" },
    { "cut-90-freeimage.tif", [] { return truncated(encodeTiffWithFreeImage(noisyImage()), 90); },
        kDamaged, "the file ends before the picture does" },
    // Valid, but each of its 127 scans would be a pass over the whole picture.
    { "many-scans.jpg", [] { return encodeJpegWithManyScans(noisyImage()); }, kCannotOpen,
        "it has more than 100 scans" },
    // Whole, but a layout that made FreeImage abort the program.
    { "eight-samples.tif", [] { return tiffWithLayout(8, 1); }, kCannotOpen,
        "Lumaro does not read pictures of this kind" },
    // Damaged inside, whole in length.
    { "marker-inside.jpg", jpegWithMarkerInsideData, kDamaged, "Corrupt JPEG data" },
    { "bad-lzw.tif", [] { return tiffWithSize(64, 48, 200, 5); }, kDamaged, "" },
    // Another format, or none, under a picture's name.
    { "tga-26-bytes.jpg", [] { return tgaHeader(100, 100, 26); }, kNotAPicture, "" },
    { "tga-20-bytes.jpg", [] { return tgaHeader(19789, 55808, 20); }, kNotAPicture, "" },
    { "empty.png", [] { return QByteArray(); }, kNotAPicture, "" },
    { "text.bmp", [] { return QByteArray("BM is text, not a bitmap header"); }, kNotAPicture, "" },
    { "only-magic.jpg", [] { return QByteArray("\xFF\xD8\xFF"); }, kDamaged, "" },
    { "short-header.png", [] { return encodePng(blockPattern()).left(20); }, kDamaged,
        "the file ends before the picture does" },
};

void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.name; }

class HostileFileTest : public ::testing::TestWithParam<HostileFile> { };

TEST_P(HostileFileTest, IsRefusedFromItsHeaderWithItsReason)
{
    const HostileFile& hostile = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(hostile.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(hostile.bytes());
    file.close();

    const ForkedDecode outcome = ForkedDecode::run(path, kFitBox);
    ASSERT_EQ(outcome.end, ForkedDecode::End::Failed)
        << "0 decoded, 1 failed, 2 crashed, 3 hung; decoded to " << outcome.decodedSize.width()
        << " x " << outcome.decodedSize.height();
    EXPECT_TRUE(outcome.english.contains(path)) << outcome.english.toStdString();
    EXPECT_TRUE(outcome.english.contains(
        QString::fromUtf8(hostile.refusal.english) + QString::fromUtf8(hostile.detail)))
        << outcome.english.toStdString();
    EXPECT_TRUE(outcome.malay.contains(path)) << outcome.malay.toStdString();
    EXPECT_TRUE(outcome.malay.contains(QString::fromUtf8(hostile.refusal.malay)))
        << outcome.malay.toStdString();
    if (!underAddressSanitizer()) {
        EXPECT_LT(outcome.peakGrowthMiB, kMaxPeakGrowthMiB);
    }
    std::printf("    %-32s peak +%6.1f MiB, %.3f s processor: %s\n", hostile.name,
        outcome.peakGrowthMiB, outcome.processorSeconds,
        qPrintable(outcome.english.mid(path.size())));
}

std::string caseName(const ::testing::TestParamInfo<HostileFile>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(kHostileFiles), caseName);

} // namespace

/*
 * Checks a bitmap type that holds pixels in one of five device formats, with every row padded to
 * an even number of bytes. Colours go in through setPixel(), fill(), paint() and fromQImage(),
 * each reducing them to what the format can keep, and come out through pixel() and toQImage(). The
 * kKept table records what each format keeps of a few colours. Most parameterised tests write
 * originalColors() into a 5 x 1 bitmap and compare the result with keptColors(depth) through
 * pixelsAre(). Other tests cover row sizing, empty bitmaps, byte layout, palettes, copies that
 * share bytes until one is written, and equality.
 */
#include "DeviceBitmap.h"
#include "RasterTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace {

// One format per depth code. 15 and 16 both take two bytes a pixel and differ in how the 16 bits
// are split, as SixteenBitsAreLittleEndianWords shows.
const PixelFormat k8 = PixelFormat::fromDepthCode(8);
const PixelFormat k15 = PixelFormat::fromDepthCode(15);
const PixelFormat k16 = PixelFormat::fromDepthCode(16);
const PixelFormat k24 = PixelFormat::fromDepthCode(24);
const PixelFormat k32 = PixelFormat::fromDepthCode(32);

// Every channel of kBlue is 0 or 255, so each format keeps it exactly. kRust has low bits that the
// 15- and 16-bit formats drop, and no system palette entry matches it exactly.
const uint32_t kBlue = rgbColor(0, 0, 255);
const uint32_t kRust = rgbColor(200, 100, 50);

// A colour and what each reduced format keeps of it (24 and 32 keep it all).
// 5 bits come back as v << 3 | v >> 2, 6 bits as v << 2 | v >> 4; at 8 bits
// the nearest entry of the system palette.
struct KeptColor {
    // color is what was written; the at fields are what pixel() returns at each reduced depth.
    uint32_t color;
    uint32_t at8, at15, at16;

    // Depths 24 and 32, and any other code, fall through to the unreduced colour.
    uint32_t at(int depth) const
    {
        switch (depth) {
        case 8:
            return at8;
        case 15:
            return at15;
        case 16:
            return at16;
        default:
            return color;
        }
    }
};
// Order matters: the fill and paint tests pick entry 2 (kRust) by index, and the five entries fill
// the 5 x 1 bitmaps used below.
const KeptColor kKept[] = {
    {rgbColor(255, 255, 255), rgbColor(255, 255, 255), rgbColor(255, 255, 255),
     rgbColor(255, 255, 255)},
    {rgbColor(0, 0, 0), rgbColor(0, 0, 0), rgbColor(0, 0, 0), rgbColor(0, 0, 0)},
    // red 200 >> 3 = 25 -> 206; green 100 >> 2 = 25 -> 101 (>> 3 = 12 -> 99);
    // blue 50 >> 3 = 6 -> 49. Cube entry (204, 102, 51).
    {kRust, rgbColor(204, 102, 51), rgbColor(206, 99, 49), rgbColor(206, 101, 49)},
    // Low bits only in red and green: they vanish; blue 250 >> 3 = 31 -> 255.
    {rgbColor(7, 3, 250), kBlue, kBlue, kBlue},
    // Green 130: 6 bits keep it (32 -> 130), 5 bits do not (16 -> 132);
    // static entry 2 (0, 128, 0) is nearest.
    {rgbColor(0, 130, 0), rgbColor(0, 128, 0), rgbColor(0, 132, 0), rgbColor(0, 130, 0)},
};

// One expected colour per pixel, in kKept order, so a 5 x 1 bitmap written from originalColors()
// should read back exactly this list.
std::vector<uint32_t> keptColors(int depth)
{
    std::vector<uint32_t> colors;
    for (const KeptColor& kept : kKept)
        colors.push_back(kept.at(depth));
    return colors;
}

std::vector<uint32_t> originalColors()
{
    std::vector<uint32_t> colors;
    for (const KeptColor& kept : kKept)
        colors.push_back(kept.color);
    return colors;
}

// The row size is width times bits over 8, rounded up to an even count: 3 pixels at 24 bits are 9
// bytes, so 10, and 1 pixel at 24 bits is 3, so 4. Non-positive widths, an unknown bit count and
// rows that do not fit an int give 0. At 8 bits maxInt bytes is odd, so rounding it up to even
// passes the int limit.
TEST(DeviceBitmapRows, BytesPerRowIsRoundedUpToEven)
{
    const int maxInt = std::numeric_limits<int>::max();
    const struct {
        int width, bits, bytes;
    } cases[] = {
        {3, 8, 4},  {4, 8, 4},   {3, 15, 6},      {3, 16, 6},       {1, 24, 4},
        {2, 24, 6}, {3, 24, 10}, {3, 32, 12},     {1280, 24, 3840}, {0, 24, 0},
        {-2, 8, 0}, {3, 12, 0},  {maxInt, 16, 0}, {maxInt, 8, 0}, // past an int
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.bits);
        EXPECT_EQ(DeviceBitmap::bytesPerRowFor(c.width, c.bits), c.bytes);
    }
}

// Three pixels at 24 bits need 9 bytes, padded to 10, so two rows are 20 zero bytes, and these
// read back as black.
TEST(DeviceBitmapConstruction, StartsBlackWithEvenRows)
{
    const DeviceBitmap bitmap(3, 2, k24);
    EXPECT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(3, 2));
    EXPECT_EQ(bitmap.bytesPerRow(), 10);
    EXPECT_EQ(bitmap.bytes(), QByteArray(20, '\0'));
    EXPECT_FALSE(bitmap.hasAlpha());
    EXPECT_TRUE(pixelsAre(bitmap, std::vector<uint32_t>(6, rgbColor(0, 0, 0))));
}

// Fresh bytes are index 0, so pixel(1, 1) reads the first entry of the given palette.
TEST(DeviceBitmapConstruction, EightBitsTakeTheGivenPaletteOrTheSystemOne)
{
    EXPECT_EQ(DeviceBitmap(2, 2, k8).palette(), defaultSystemPalette());
    const LogicalPalette own {{10, 20, 30, 0}, {40, 50, 60, 0}};
    const DeviceBitmap bitmap(2, 2, k8, own);
    EXPECT_EQ(bitmap.palette(), own);
    EXPECT_EQ(bitmap.pixel(1, 1), rgbColor(10, 20, 30));
}

// Each case fails in its own way: a non-positive side, a 32-bit row of 4 GiB that passes an int,
// rows that fit but total 4 GiB, or a bit count that no format has. A usable format is kept even
// when the size is refused, and the unknown one falls back to a default PixelFormat.
TEST(DeviceBitmapConstruction, UnusableSizesAndFormatsGiveAnEmptyBitmap)
{
    const struct {
        int width, height, bits;
    } cases[] = {
        {0, 2, 24},        {2, 0, 24},       {-1, 2, 24},
        {2, -5, 24},       {1 << 30, 4, 32}, // a row past an int
        {65536, 65536, 8}, // 4 GiB
        {3, 2, 12}, // no such format
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.bits);
        const PixelFormat format {c.bits, Layout16::Rgb565};
        const DeviceBitmap bitmap(c.width, c.height, format);
        EXPECT_TRUE(bitmap.isNull());
        EXPECT_EQ(bitmap.size(), QSize(0, 0));
        EXPECT_EQ(bitmap.bytesPerRow(), 0);
        EXPECT_TRUE(bitmap.bytes().isEmpty());
        EXPECT_EQ(bitmap.format(), format.isValid() ? format : PixelFormat());
        EXPECT_EQ(bitmap.pixel(0, 0), CLR_INVALID);
    }
}

// Runs each test below once per depth code in kDepthCodes, named DepthN by depthName().
class DeviceBitmapAtDepth : public testing::TestWithParam<int> {
protected:
    PixelFormat format() const { return PixelFormat::fromDepthCode(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Depths, DeviceBitmapAtDepth, testing::ValuesIn(kDepthCodes), depthName);

TEST_P(DeviceBitmapAtDepth, PixelsKeepColoursToTheFormatsPrecision)
{
    const DeviceBitmap bitmap = bitmapOf(5, 1, format(), originalColors());
    EXPECT_TRUE(pixelsAre(bitmap, keptColors(GetParam())));
    // Writing back what was read changes nothing.
    DeviceBitmap again = bitmap;
    for (int x = 0; x < 5; ++x)
        again.setPixel(x, 0, bitmap.pixel(x, 0));
    EXPECT_EQ(again.bytes(), bitmap.bytes());
}

// Points one step past each edge of the 3 x 2 bitmap. Writes there must leave the bytes untouched,
// reads give CLR_INVALID, and rows outside 0..1 have no scan line.
TEST_P(DeviceBitmapAtDepth, OutsideThePixelsNothingIsReadOrWritten)
{
    DeviceBitmap bitmap(3, 2, format());
    const QByteArray before = bitmap.bytes();
    for (const QPoint p : {QPoint(-1, 0), QPoint(3, 0), QPoint(0, -1), QPoint(0, 2)}) {
        SCOPED_TRACE(testing::Message() << p.x() << ", " << p.y());
        bitmap.setPixel(p.x(), p.y(), kRust);
        EXPECT_EQ(bitmap.pixel(p.x(), p.y()), CLR_INVALID);
    }
    EXPECT_EQ(bitmap.bytes(), before);
    EXPECT_EQ(bitmap.scanLine(-1), nullptr);
    EXPECT_EQ(bitmap.scanLine(2), nullptr);
}

// Every pixel should read kRust as the format keeps it. Bytes past the last pixel in each row must
// stay 0: at 8 bits 3 of 4 bytes are used and at 24 bits 9 of 10, while the 15-, 16- and 32-bit
// rows here have no padding.
TEST_P(DeviceBitmapAtDepth, FillPaintsEveryPixelAndLeavesPaddingZero)
{
    DeviceBitmap bitmap(3, 3, format());
    bitmap.fill(kRust);
    const uint32_t kept = kKept[2].at(GetParam());
    EXPECT_TRUE(pixelsAre(bitmap, std::vector<uint32_t>(9, kept)));
    const int used = 3 * format().bytesPerPixel();
    for (int y = 0; y < 3; ++y) {
        for (int i = used; i < bitmap.bytesPerRow(); ++i)
            EXPECT_EQ(bitmap.scanLine(y)[i], 0) << "row " << y << " byte " << i;
    }
}

// toQImage() gives an RGB32 picture of the kept colours. Converting it back with the same format
// and palette must give an equal bitmap, so kept colours survive a second reduction unchanged. The
// palette is passed because equality compares it.
TEST_P(DeviceBitmapAtDepth, QImageRoundTripKeepsTheBitmap)
{
    const DeviceBitmap bitmap = bitmapOf(5, 1, format(), originalColors());
    const QImage image = bitmap.toQImage();
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(5, 1));
    const std::vector<uint32_t> kept = keptColors(GetParam());
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(image.pixel(x, 0),
                  qRgb(redOf(kept[size_t(x)]), greenOf(kept[size_t(x)]), blueOf(kept[size_t(x)])));
    }
    EXPECT_EQ(DeviceBitmap::fromQImage(image, format(), bitmap.palette()), bitmap);
}

TEST_P(DeviceBitmapAtDepth, PicturesComeInReducedToTheFormat)
{
    // One picture in a format other than RGB32, alpha ignored.
    QImage image(5, 1, QImage::Format_ARGB32_Premultiplied);
    const std::vector<uint32_t> colors = originalColors();
    for (int x = 0; x < 5; ++x)
        image.setPixel(
            x, 0,
            qRgb(redOf(colors[size_t(x)]), greenOf(colors[size_t(x)]), blueOf(colors[size_t(x)])));
    // fromQImage() must read a picture that is not RGB32 and reduce each pixel as setPixel()
    // would, which gives the same kept colours.
    const DeviceBitmap bitmap = DeviceBitmap::fromQImage(image, format());
    EXPECT_EQ(bitmap.format(), format());
    EXPECT_TRUE(pixelsAre(bitmap, keptColors(GetParam())));
}

// Filling a 2 x 1 rectangle at (1, 1) of a 4 x 3 bitmap should change only the middle two pixels
// of the middle row. before shares bytes with bitmap when paint() starts, so the last check shows
// that paint() gives the bitmap bytes of its own before drawing.
TEST_P(DeviceBitmapAtDepth, PaintChangesOnlyWhatIsDrawn)
{
    DeviceBitmap bitmap(4, 3, format());
    bitmap.fill(kBlue);
    const DeviceBitmap before = bitmap;
    bitmap.paint([](QPainter& painter) {
        painter.fillRect(QRect(1, 1, 2, 1), QColor(redOf(kRust), greenOf(kRust), blueOf(kRust)));
    });
    const uint32_t b = kBlue; // exact at every depth
    // Drawn colours go through the same reduction as setPixel(), so the painted pixels read kRust
    // as this depth keeps it.
    const uint32_t r = kKept[2].at(GetParam());
    EXPECT_TRUE(pixelsAre(bitmap, {b, b, b, b, /**/ b, r, r, b, /**/ b, b, b, b}));
    EXPECT_TRUE(pixelsAre(before, std::vector<uint32_t>(12, b))) << "a copy was drawn on";
}

// Each pixel is a 16-bit word stored low byte first. At 5-6-5, red is 31 << 11 = 0xF800, stored as
// bytes 00 F8; at 5-5-5 it is 31 << 10 = 0x7C00. Green is 63 << 5 = 0x07E0 with 6 bits but 31 << 5
// = 0x03E0 with 5. White at 5-5-5 is 0x7FFF, which leaves the top bit clear.
TEST(DeviceBitmapValues, SixteenBitsAreLittleEndianWords)
{
    const struct {
        PixelFormat format;
        uint32_t color;
        uint8_t low, high;
    } cases[] = {
        {k16, rgbColor(255, 255, 255), 0xFF, 0xFF}, {k15, rgbColor(255, 255, 255), 0xFF, 0x7F},
        {k16, rgbColor(255, 0, 0), 0x00, 0xF8},     {k15, rgbColor(255, 0, 0), 0x00, 0x7C},
        {k16, rgbColor(0, 255, 0), 0xE0, 0x07},     {k15, rgbColor(0, 255, 0), 0xE0, 0x03},
        {k16, rgbColor(0, 0, 255), 0x1F, 0x00},     {k15, rgbColor(0, 0, 255), 0x1F, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.depthCode() << " " << describeColor(c.color));
        // Pixel 1 of a 2-wide row sits at bytes 2 and 3, so bytes 0 and 1 stay zero. Channels of 0
        // or 255 read back exactly.
        DeviceBitmap bitmap(2, 1, c.format);
        bitmap.setPixel(1, 0, c.color);
        QByteArray expected(4, '\0');
        expected[2] = char(c.low);
        expected[3] = char(c.high);
        EXPECT_EQ(bitmap.bytes(), expected);
        EXPECT_EQ(bitmap.pixel(1, 0), c.color);
    }
}

// The unused fourth byte stays 255, so the bytes are always a valid RGB32
// picture for the shared views.
TEST(DeviceBitmapValues, ColourBytesRunBlueGreenRedWithTheFourthByteOpaque)
{
    DeviceBitmap wide(1, 1, k32);
    wide.fill(rgbColor(255, 255, 255));
    wide.setPixel(0, 0, rgbColor(1, 2, 3));
    // Blue, green, red, then the fourth byte, which the white fill set to 255 and setPixel()
    // leaves unchanged.
    EXPECT_EQ(wide.bytes(), QByteArray("\x03\x02\x01\xFF", 4));
    // A new 32-bit bitmap already has its fourth byte at 255 while its colour bytes are zero.
    EXPECT_EQ(DeviceBitmap(1, 1, k32).bytes(), QByteArray("\x00\x00\x00\xFF", 4));

    DeviceBitmap narrow(1, 1, k24);
    narrow.setPixel(0, 0, rgbColor(1, 2, 3));
    EXPECT_EQ(narrow.bytes(), QByteArray("\x03\x02\x01\x00", 4)); // with its padding byte
}

TEST(DeviceBitmapValues, IndexBeyondThePaletteReadsBlack)
{
    // Index 1 reads the second entry; index 5 lies past the end of the two-entry palette.
    DeviceBitmap bitmap(2, 1, k8, {{10, 20, 30, 0}, {40, 50, 60, 0}});
    bitmap.scanLine(0)[0] = 1;
    bitmap.scanLine(0)[1] = 5;
    EXPECT_TRUE(pixelsAre(bitmap, {rgbColor(40, 50, 60), rgbColor(0, 0, 0)}));
    // Only the first 256 entries are reachable from a byte.
    LogicalPalette large(300);
    large[299] = {200, 100, 50, 0};
    // Entry 299 matches kRust exactly but cannot be stored in a byte. Entries 0 to 255 all hold
    // the same default entry, and a tie goes to the lowest index, so the value is 0.
    EXPECT_EQ(DeviceBitmap(1, 1, k8, large).deviceValue(kRust), 0u);
}

// The copy points at the same bytes as the original. setPixel() on the copy must first give it
// bytes of its own, or the original would change too.
TEST(DeviceBitmapSharing, CopiesShareBytesUntilOneIsWritten)
{
    DeviceBitmap original(2, 2, k24);
    original.fill(kRust);
    DeviceBitmap copy = original;
    EXPECT_EQ(copy.bytes().constData(), original.bytes().constData());
    copy.setPixel(0, 0, kBlue);
    EXPECT_EQ(original.pixel(0, 0), kRust);
    EXPECT_EQ(copy.pixel(0, 0), kBlue);
}

// At 32 bits, toQImage() wraps the bitmap's bytes without copying them. 3 pixels of 4 bytes make
// 12 bytes per line, which matches the rows exactly.
TEST(DeviceBitmapSharing, ThirtyTwoBitImageIsAViewOfTheBytes)
{
    DeviceBitmap bitmap(3, 2, k32);
    bitmap.fill(kRust);
    QImage image = bitmap.toQImage();
    EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(bitmap.bytes().constData()));
    EXPECT_EQ(image.bytesPerLine(), 12);
    EXPECT_EQ(image.pixel(2, 1), qRgb(200, 100, 50));

    // Later writes to the bitmap do not reach the image, and the image
    // outlives the bitmap.
    bitmap.setPixel(2, 1, kBlue);
    EXPECT_EQ(image.pixel(2, 1), qRgb(200, 100, 50));
    // After the bitmap is reset, the image still reads the pixels it was made from.
    bitmap = DeviceBitmap();
    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 100, 50));
}

// At 32 bits, paint() hands the callback a QImage laid over the bitmap's own bytes, and drawnOn
// records where the painter drew. before still shares those bytes when paint() starts, so the
// bitmap must get its own copy before drawing begins.
TEST(DeviceBitmapSharing, ThirtyTwoBitPaintDrawsStraightIntoTheBytes)
{
    DeviceBitmap bitmap(4, 3, k32);
    bitmap.fill(kBlue);
    const DeviceBitmap before = bitmap;
    const uchar* drawnOn = nullptr;
    bitmap.paint([&](QPainter& painter) {
        drawnOn = static_cast<QImage*>(painter.device())->constBits();
        painter.fillRect(QRect(1, 1, 2, 1), QColor(200, 100, 50));
    });
    EXPECT_EQ(drawnOn, reinterpret_cast<const uchar*>(bitmap.bytes().constData()));
    const uint32_t b = kBlue;
    EXPECT_TRUE(pixelsAre(bitmap, {b, b, b, b, /**/ b, kRust, kRust, b, /**/ b, b, b, b}));
    EXPECT_TRUE(pixelsAre(before, std::vector<uint32_t>(12, b))) << "the shared copy was drawn on";
    // Drawn and untouched pixels alike keep the fourth byte opaque.
    EXPECT_EQ(bitmap.bytes().mid(16, 8), QByteArray("\xFF\x00\x00\xFF\x32\x64\xC8\xFF", 8));
}

// An RGB32 picture already has the 32-bit byte layout, so its 24 bytes (3 x 2 pixels of 4 bytes)
// come over unchanged.
TEST(DeviceBitmapSharing, ThirtyTwoBitsFromRgb32AreTheImagesBytes)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    const DeviceBitmap bitmap = DeviceBitmap::fromQImage(image, k32);
    EXPECT_EQ(bitmap.bytes(), QByteArray(reinterpret_cast<const char*>(image.constBits()), 24));

    // Converted pictures get the same bytes as setPixel() writes.
    QImage other(3, 2, QImage::Format_RGB888);
    other.fill(QColor(200, 100, 50));
    // A picture in another format must convert to the same bytes that fill() writes, fourth byte
    // included.
    DeviceBitmap expected(3, 2, k32);
    expected.fill(kRust);
    EXPECT_EQ(DeviceBitmap::fromQImage(other, k32), expected);
}

TEST(DeviceBitmapConversion, EightBitPicturesMatchEveryColourExactly)
{
    // More colours than a conversion remembers, many of them alike in their
    // high bits: each must still get its own nearest entry.
    QImage image(96, 64, QImage::Format_RGB32);
    // Across the picture red runs from 30 to 220 in steps of 2 and green from 20 to 209 in steps
    // of 3, so neighbouring colours often share their high bits.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2 + 30, y * 3 + 20, (x * 7 + y * 5) % 256));
    }
    const DeviceBitmap converted = DeviceBitmap::fromQImage(image, k8);
    // The reference bitmap is built through setPixel() one pixel at a time, so each colour gets
    // its own nearest-entry search.
    DeviceBitmap oneByOne(image.width(), image.height(), k8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            oneByOne.setPixel(x, y, fromQColor(image.pixelColor(x, y)));
    }
    EXPECT_EQ(converted, oneByOne);
}

TEST(DeviceBitmapPaint, UntouchedIndicesSurviveEvenWhereColoursRepeat)
{
    // Entries 0 and 2 are both black: a pixel holding index 2 must keep it
    // when something else is drawn.
    const LogicalPalette palette {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 0, 0}, {200, 0, 0, 0}};
    DeviceBitmap bitmap(3, 1, k8, palette);
    // Index 2 is written straight into the bytes, because setPixel() would choose entry 0 for
    // black.
    std::fill_n(bitmap.scanLine(0), 3, uint8_t(2));
    // (190, 0, 0) is 10² from entry 3 (200, 0, 0), its nearest entry, so pixel 2 becomes index 3,
    // while pixels 0 and 1 must keep index 2.
    bitmap.paint([](QPainter& painter) { painter.fillRect(QRect(2, 0, 1, 1), QColor(190, 0, 0)); });
    // The fourth byte is row padding, since 3 bytes are rounded up to 4.
    EXPECT_EQ(bitmap.bytes(), QByteArray("\x02\x02\x03\x00", 4));
}

// An empty bitmap gives a null picture, never calls the paint callback and ignores fill().
// fromQImage() gives an empty bitmap for a null picture and for an unknown bit count.
TEST(DeviceBitmapEmpty, HasNoPictureAndIsNeverDrawnOn)
{
    DeviceBitmap empty;
    EXPECT_TRUE(empty.isNull());
    EXPECT_TRUE(empty.toQImage().isNull());
    bool drawn = false;
    empty.paint([&](QPainter&) { drawn = true; });
    EXPECT_FALSE(drawn);
    empty.fill(kRust);
    EXPECT_TRUE(empty.bytes().isEmpty());
    EXPECT_TRUE(DeviceBitmap::fromQImage(QImage(), k24).isNull());
    EXPECT_TRUE(DeviceBitmap::fromQImage(QImage(2, 2, QImage::Format_RGB32), {12}).isNull());
}

// Two bitmaps are equal only when format, 16-bit layout, size, bytes and palette all match. The
// palette cases compare the system palette with a one-entry palette, and two bitmaps that use the
// same palette.
TEST(DeviceBitmapEquality, ComparesFormatSizeBytesAndPalette)
{
    const DeviceBitmap base = bitmapOf(2, 1, k24, {kRust, kBlue});
    DeviceBitmap onePixel = base;
    onePixel.setPixel(1, 0, kRust);
    const LogicalPalette other {{1, 2, 3, 0}};
    const struct {
        const char* what;
        DeviceBitmap a, b;
        bool equal;
    } cases[] = {
        {"same pixels", base, bitmapOf(2, 1, k24, {kRust, kBlue}), true},
        {"one pixel", base, onePixel, false},
        {"size", DeviceBitmap(2, 1, k24), DeviceBitmap(1, 2, k24), false},
        {"format", DeviceBitmap(2, 1, k24), DeviceBitmap(2, 1, k32), false},
        {"16-bit layout", DeviceBitmap(2, 1, k16), DeviceBitmap(2, 1, k15), false},
        {"palette", DeviceBitmap(2, 1, k8), DeviceBitmap(2, 1, k8, other), false},
        {"same palette", DeviceBitmap(2, 1, k8, other), DeviceBitmap(2, 1, k8, other), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

} // namespace

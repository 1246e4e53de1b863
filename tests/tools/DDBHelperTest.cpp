/*
 * Tests two layers of pixel conversion. The case table drives DeviceRows::decode and
 * DeviceRows::encode at each depth, checking bytes, cells, clamping and the size limits. raises
 * compares a refusal by its number, description and source. The parameterised fixture pins the
 * screen to each display depth and round-trips a surface's bitmap through DDBHelper. The palette
 * fixture pins an 8-bit screen with a distinct palette so matched entries can be traced back to
 * it. Each TearDown pins 32 bits again.
 */
#include "DDBHelper.h"
#include "DDBHelperErrors.h"
#include "DeviceRows.h"
#include "PictureSurface.h"
#include "Raster.h"
#include "Screen.h"

#include <QCoreApplication>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Cells = std::vector<PixelTriple>;

// The three values a RuntimeError must carry for raises to count it as the expected refusal.
struct Refusal {
    long number;
    const char* description;
    const char* source;
};

// Refusals shared by the case table. Each read and its write differ only in the source they name.
const Refusal kDepth4Read{0x800403E9, "Invalid number of bits per pixel: 4", "DDBHelper.GetBitmapPixels"};
const Refusal kDepth4Write{0x800403E9, "Invalid number of bits per pixel: 4", "DDBHelper.SetBitmapPixels"};
const Refusal kReadOverflow{6, "Overflow", "DDBHelper.GetBitmapPixels"};
const Refusal kWriteOverflow{6, "Overflow", "DDBHelper.SetBitmapPixels"};

::testing::AssertionResult raises(const std::function<void()>& operation, const Refusal& expected)
{
    // Runs the operation once. A RuntimeError is a success only if its number, description and
    // source all match. Any other RuntimeError fails and prints its number in hex. Exceptions of
    // other types are not caught here.
    try {
        operation();
    } catch (const RuntimeError& e) {
        if (e.number() == expected.number && e.description() == QLatin1String(expected.description)
            && e.source() == QLatin1String(expected.source))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "raised " << std::hex << e.number() << std::dec << " \"" << e.description().toStdString()
            << "\" from " << e.source().toStdString();
    }
    // Returning normally is a failure too, so a refusal that never comes is reported.
    return ::testing::AssertionFailure() << "nothing was raised";
}

// Flattens the grid row by row, top to bottom, so a 3 x 2 grid gives its six cells in reading
// order for comparison with a case's list.
Cells cellsOf(const PixelGrid& grid)
{
    Cells cells;
    for (int y = 0; y < grid.height(); ++y)
        cells.insert(cells.end(), grid.row(y), grid.row(y) + grid.width());
    return cells;
}

// Fills in the same row-major order. An empty list gives default cells, which is how cases with no
// literal cells get their grids; a non-empty list shorter than width x height makes at() throw.
PixelGrid gridOf(int width, int height, const Cells& cells)
{
    PixelGrid grid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grid(x, y) = cells.empty() ? PixelTriple{} : cells.at(size_t(y * width + x));
    return grid;
}

// One row of the device row buffer and its cells, read and written. Cases
// without literal bytes (`generated`) use black rows and cells of their size.
struct ByteCase {
    const char* name;
    int depth;
    int width;
    int height;
    int rowBytes; // as the bitmap reports it
    Bytes deviceRows; // read input; empty: not read
    Cells cells; // what the read gives, and the write's input
    Bytes writtenRows; // what the write composes
    Cells cellsAfterWrite = {}; // the grid after the write; empty: unchanged
    std::optional<Refusal> readRefusal = {};
    std::optional<Refusal> writeRefusal = {};
    // When set, the case has no literal bytes or cells, and only sizes and lengths are checked.
    bool generated = false;
    // The read copies this palette into its lookup table and the write searches it for the nearest
    // colour. The case with no palette passes {} here.
    LogicalPalette palette = defaultSystemPalette();
};

TEST(DeviceRowsTest, ByteLayoutsOfEveryDepthBothWays)
{
    // Row lengths here are each row's bytes rounded up to an even count: 3 x 3 = 9 gives 10, and
    // 10923 x 3 = 32769 gives 32770. Reads accept rows up to 32768 bytes, but writes stop below
    // that. So 8191 x 4 = 32764 passes both ways, while 8192 x 4 = 32768 is only read. Cells list
    // blue, green, red: the 16-bit word 0x0800 (2048) is red 1, giving {0, 0, 1}.
    const ByteCase cases[] = {
        {"3 x 2 at 24 bits: row length 10, padding ignored on read, written 0", 24, 3, 2, 10,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xEE},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {11, 12, 13}, {14, 15, 16}, {17, 18, 19}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0}},
        {"32 bits: the fourth byte is ignored on read and written 0", 32, 2, 1, 8,
         {10, 20, 30, 0xAB, 40, 50, 60, 0xFF},
         {{10, 20, 30}, {40, 50, 60}},
         {10, 20, 30, 0, 40, 50, 60, 0}},
        {"16 bits: 0xFFFF is blue 31, green 63, red 31", 16, 1, 1, 2, {0xFF, 0xFF}, {{31, 63, 31}},
         {0xFF, 0xFF}},
        {"16 bits: red 2048, green 32, blue 1 apart", 16, 3, 1, 6,
         {0x00, 0x08, 0x20, 0x00, 0x01, 0x00},
         {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
         {0x00, 0x08, 0x20, 0x00, 0x01, 0x00}},
        {"16 bits: 200, 200, 200 is clamped in the grid first", 16, 1, 1, 2, {}, {{200, 200, 200}},
         {0xFF, 0xFF}, {{31, 63, 31}}},
        {"15 bits: 0x7FFF is 31, 31, 31", 15, 1, 1, 2, {0xFF, 0x7F}, {{31, 31, 31}}, {0xFF, 0x7F}},
        {"15 bits: red 1024, green 32, blue 1 apart", 15, 3, 1, 6,
         {0x00, 0x04, 0x20, 0x00, 0x01, 0x00},
         {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
         {0x00, 0x04, 0x20, 0x00, 0x01, 0x00}},
        {"15 bits: green 40 is clamped to 31 before it is encoded", 15, 1, 1, 2, {}, {{3, 40, 2}},
         {0xE3, 0x0B}, {{3, 31, 2}}},
        // Index 249 and 190 of the system palette are both pure red; the
        // lookup takes the lowest index.
        {"8 bits: index to palette entry, colour to the nearest entry", 8, 1, 1, 2, {249, 0xEE},
         {{0, 0, 255}}, {190, 0}},
        {"8 bits: no palette to look in gives index 255", 8, 1, 1, 2, {}, {{9, 9, 9}}, {255, 0},
         {}, {}, {}, false, {}},
        {"depth 4 is refused by the read and by the write", 4, 1, 1, 2, {0, 0}, {{0, 0, 0}}, {}, {},
         kDepth4Read, kDepth4Write},
        {"8191 wide at 32 bits: rows of 32764 bytes", 32, 8191, 1, 32764, {}, {}, {}, {}, {}, {},
         true},
        {"8192 wide at 32 bits is read, but its 32768 row bytes cannot be written", 32, 8192, 1,
         32768, {}, {}, {}, {}, {}, kWriteOverflow, true},
        {"8193 wide at 32 bits is refused both ways", 32, 8193, 1, 32772, {}, {}, {}, {},
         kReadOverflow, kWriteOverflow, true},
        {"10923 wide at 24 bits is refused both ways", 24, 10923, 1, 32770, {}, {}, {}, {},
         kReadOverflow, kWriteOverflow, true},
        {"16384 wide at 16 bits is read, not written", 16, 16384, 1, 32768, {}, {}, {}, {}, {},
         kWriteOverflow, true},
        {"32767 wide at 8 bits is read; its row rounds up to 32768 and cannot be written", 8,
         32767, 1, 32768, {}, {}, {}, {}, {}, kWriteOverflow, true},
        {"32768 rows are refused both ways", 8, 1, 32768, 2, {}, {}, {}, {}, kReadOverflow,
         kWriteOverflow, true},
    };

    // Each case is read first, when it has rows, and then written from its cells.
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The decoder takes a fixed 256-entry table. The case's palette is copied in, up to 256
        // entries, and any entries it lacks stay value-initialised.
        std::array<PaletteEntry, 256> table {};
        std::copy_n(c.palette.begin(), std::min<size_t>(c.palette.size(), 256), table.begin());

        // Generated cases get rowBytes x height zero bytes. A case with neither literal nor
        // generated rows skips the read.
        Bytes rows = c.deviceRows;
        if (c.generated)
            rows.assign(size_t(c.rowBytes) * size_t(c.height), 0);
        if (!rows.empty()) {
            PixelGrid read;
            const auto decode = [&] {
                DeviceRows::decode(rows.data(), c.rowBytes, c.width, c.height, c.depth,
                                   table.data(), read);
            };
            // A read that should succeed is checked for its size, and for its cells only when they
            // are literal.
            if (c.readRefusal) {
                EXPECT_TRUE(raises(decode, *c.readRefusal));
            } else {
                decode();
                EXPECT_EQ(read.width(), c.width);
                EXPECT_EQ(read.height(), c.height);
                if (!c.generated) {
                    EXPECT_EQ(cellsOf(read), c.cells);
                }
            }
        }

        // The write starts from the case's cells and the grid is checked afterwards, because
        // clamping changes the grid itself. For green 40 at 15 bits, the cell {3, 40, 2} becomes
        // {3, 31, 2} and encodes as 3 + 31 x 32 + 2 x 1024 = 3043, the bytes E3 0B.
        PixelGrid grid = gridOf(c.width, c.height, c.cells);
        // The lambda captures grid by reference, so clamping done by encode shows in grid for the
        // last check.
        const auto encode = [&] { return DeviceRows::encode(grid, c.depth, c.palette); };
        if (c.writeRefusal) {
            EXPECT_TRUE(raises([&] { encode(); }, *c.writeRefusal));
            continue;
        }
        const QByteArray written = encode();
        // For generated cases only the written length is compared with rowBytes x height.
        if (c.generated) {
            EXPECT_EQ(written.size(), qsizetype(c.rowBytes) * c.height);
            continue;
        }
        EXPECT_EQ(Bytes(written.begin(), written.end()), c.writtenRows);
        // An empty cellsAfterWrite means the write must leave the grid as it was given.
        EXPECT_EQ(cellsOf(grid), c.cellsAfterWrite.empty() ? c.cells : c.cellsAfterWrite);
    }
}

// Surfaces at every display depth, read and written through their bitmaps.
class DDBHelperTest : public ::testing::TestWithParam<int> {
protected:
    // Pins the screen to this instance's depth before any surface is made. TearDown pins 32 bits
    // so other suites start from that depth.
    void SetUp() override { Screen::pin(96, 96, 1920, 1080, GetParam()); }
    void TearDown() override { Screen::pin(96, 96, 1920, 1080, 32); }
};

// A noisy picture whose top-left pixel is black: the 16-bit layout probe
// must not be fooled by the picture's own colour there.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed keeps the picture the same on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    image.setPixel(0, 0, 0xFF000000u);
    return image;
}

// Runs once with persistent drawing off and once with it on. Sizes are in twips, 15 per pixel at
// the pinned 96 dpi, so 75 x 45 twips gives the expected 5 x 3 grid. Reading must report the
// pinned depth and leave the bitmap as it was. Writing the same grid back must reproduce it byte
// for byte.
TEST_P(DDBHelperTest, ReadingAndWritingBackKeepsTheDeviceValuesAndTheDepthCode)
{
    for (const bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "persistent drawing on" : "persistent drawing off");
        PictureSurface surface(QStringLiteral("Picture3"));
        surface.resizeTwips(5 * 15, 3 * 15);
        surface.setAutoRedraw(persistent);
        surface.setPicture(noise(5, 3));
        // The bitmap's bytes before any read, the reference for both checks below.
        const QByteArray before = surface.image().bytes();

        PixelGrid grid;
        int16_t depth = 0;
        DDBHelper::GetBitmapPixels(surface, grid, depth);
        EXPECT_EQ(depth, GetParam());
        EXPECT_EQ(grid.width(), 5);
        EXPECT_EQ(grid.height(), 3);
        EXPECT_EQ(surface.image().bytes(), before) << "the probed pixel is restored";

        DDBHelper::SetBitmapPixels(surface, depth, grid);
        EXPECT_EQ(surface.image().bytes(), before);
    }
}

// What the cells hold: the device's own precision, never scaled.
TEST_P(DDBHelperTest, CellsHoldTheComponentsAtTheDevicePrecision)
{
    PictureSurface surface(QStringLiteral("Picture1"));
    surface.resizeTwips(2 * 15, 1 * 15);
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    surface.setPicture(image);
    PixelGrid grid;
    int16_t depth = 0;
    DDBHelper::GetBitmapPixels(surface, grid, depth);

    // 5-bit components top out at 31 and the 6-bit green of 16 bits at 63. Cells list blue first,
    // so pure red is {0, 0, top}.
    const uint8_t top5 = 31, top6 = 63;
    const PixelTriple white = depth == 15 ? PixelTriple{top5, top5, top5}
        : depth == 16                    ? PixelTriple{top5, top6, top5}
                                         : PixelTriple{255, 255, 255};
    const PixelTriple red = depth == 15 || depth == 16 ? PixelTriple{0, 0, top5} : PixelTriple{0, 0, 255};
    EXPECT_EQ(grid(0, 0), white);
    EXPECT_EQ(grid(1, 0), red);
}

// Names the instances Depth8 to Depth32, so each failure shows its screen depth.
INSTANTIATE_TEST_SUITE_P(EveryDepth, DDBHelperTest, ::testing::Values(8, 15, 16, 24, 32),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Depth" + std::to_string(info.param);
                         });

// A system palette unlike the default one, so every entry shows where it
// came from.
LogicalPalette distinctPalette()
{
    // Entry i is red i, green 255 - i, blue i / 2. For example, entry 200 is red 200, green 55,
    // blue 100.
    LogicalPalette palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
    return palette;
}

class MatchColorPaletteTest : public ::testing::Test {
protected:
    // Only an 8-bit screen has a system palette to match against. The distinct one makes every
    // matched entry traceable to it.
    void SetUp() override { Screen::pin(96, 96, 1920, 1080, 8, distinctPalette()); }
    void TearDown() override { Screen::pin(96, 96, 1920, 1080, 32); }
};

TEST_F(MatchColorPaletteTest, MakesThePicturePaletteTheSystemPaletteAndLetsEventsRun)
{
    PictureSurface surface(QStringLiteral("Picture1"));
    surface.resizeTwips(4 * 15, 4 * 15);
    // A picture with a palette of its own: 256 greys.
    LogicalPalette greys(256);
    for (int i = 0; i < 256; ++i)
        greys[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
    // The picture brings its own greys, so a match that kept the picture's entries would fail the
    // loop below.
    surface.setPicture(DeviceBitmap(4, 4, PixelFormat{8}, greys));

    bool ran = false;
    // Queued before the call, ran can only become true if MatchColorPalette lets pending events
    // run.
    QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
    DDBHelper::MatchColorPalette(surface);
    EXPECT_TRUE(ran) << "the event loop ran once";

    const LogicalPalette& matched = surface.picture().palette();
    ASSERT_EQ(matched.size(), 256u);
    const LogicalPalette system = distinctPalette();
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        // The ten entries at each end are expected to be copied without flags; every other entry
        // is expected to carry PC_NOCOLLAPSE.
        const bool reserved = i < 10 || i >= 246;
        const PaletteEntry expected{system[i].peRed, system[i].peGreen, system[i].peBlue,
                                    uint8_t(reserved ? 0 : PC_NOCOLLAPSE)};
        EXPECT_EQ(matched[i], expected);
    }
}

// Index 200 on the surface means the system palette's entry 200, whatever
// palette the picture came with.
TEST_F(MatchColorPaletteTest, EightBitReadGoesThroughTheMatchedPalette)
{
    PictureSurface surface(QStringLiteral("Picture1"));
    surface.resizeTwips(1 * 15, 1 * 15);
    // The picture comes with a 256-entry palette of its own, which the read is expected to ignore
    // in favour of the system palette.
    surface.setPicture(DeviceBitmap(1, 1, PixelFormat{8}, LogicalPalette(256)));
    const uint8_t index = 200;
    // Puts index 200 straight into the bitmap's bits, so nothing but the palette lookup decides
    // the colour.
    Raster::SetBitmapBits(surface.canvas().imageBitmap(), 1, &index);
    PixelGrid grid;
    int16_t depth = 0;
    DDBHelper::GetBitmapPixels(surface, grid, depth);
    EXPECT_EQ(depth, 8);
    // System entry 200 is red 200, green 55, blue 100, listed here blue first.
    EXPECT_EQ(grid(0, 0), (PixelTriple{100, 55, 200}));
}

TEST_F(MatchColorPaletteTest, ASurfaceWithoutAPictureCannotBeMatched)
{
    const Refusal expected{0x800403EA, "Error matching bitmap palette", "DDBHelper.MatchColorPalette"};
    PictureSurface surface(QStringLiteral("Picture1"));
    surface.resizeTwips(2 * 15, 2 * 15);
    EXPECT_TRUE(raises([&] { DDBHelper::MatchColorPalette(surface); }, expected));
    PixelGrid grid;
    int16_t depth = 0;
    // The read is expected to fail with the match's number and source, so reading an 8-bit surface
    // goes through the palette match.
    EXPECT_TRUE(raises([&] { DDBHelper::GetBitmapPixels(surface, grid, depth); }, expected));
    try {
        DDBHelper::MatchColorPalette(surface);
    } catch (const RuntimeError& e) {
        // The same refusal also gives its description in the bm language.
        EXPECT_EQ(e.description(QStringLiteral("bm")), QStringLiteral("Ralat memadankan palet bitmap"));
    }
}

} // namespace

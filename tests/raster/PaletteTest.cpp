/*
 * Checks the palette functions: the layout of the default system palette, copying entries out of
 * and into a palette, resizing, and the search for the nearest entry. The system palette holds
 * twenty static colours in entries 0 to 9 and 246 to 255, a colour cube from entry 10, and a run
 * of greys from 226 to 245. Copies stop at the palette's end and never change its size. Resizing
 * keeps between 1 and 1024 entries. The nearest entry is the one at the smallest squared distance,
 * and the lowest index wins a tie.
 */
#include "Palette.h"
#include "ColorRef.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds an entry with flags 0, the form every system palette entry takes.
PaletteEntry entry(int r, int g, int b) { return {uint8_t(r), uint8_t(g), uint8_t(b), 0}; }

TEST(SystemPalette, StaticColoursSitInTheFirstAndLastTenEntries)
{
    const LogicalPalette& palette = defaultSystemPalette();
    ASSERT_EQ(palette.size(), size_t(kSystemPaletteSize));
    const struct {
        int index;
        PaletteEntry color;
    } statics[] = {
        {0, entry(0, 0, 0)},         {1, entry(128, 0, 0)},       {2, entry(0, 128, 0)},
        {3, entry(128, 128, 0)},     {4, entry(0, 0, 128)},       {5, entry(128, 0, 128)},
        {6, entry(0, 128, 128)},     {7, entry(192, 192, 192)},   {8, entry(192, 220, 192)},
        {9, entry(166, 202, 240)},   {246, entry(255, 251, 240)}, {247, entry(160, 160, 164)},
        {248, entry(128, 128, 128)}, {249, entry(255, 0, 0)},     {250, entry(0, 255, 0)},
        {251, entry(255, 255, 0)},   {252, entry(0, 0, 255)},     {253, entry(255, 0, 255)},
        {254, entry(0, 255, 255)},   {255, entry(255, 255, 255)},
    };
    for (const auto& expected : statics) {
        SCOPED_TRACE(expected.index);
        EXPECT_EQ(palette[size_t(expected.index)], expected.color);
    }
}

// The cube has six levels per channel in steps of 51, with red changing slowest: entry = 10 + 36 r
// + 6 g + b. (204, 102, 51) is levels 4, 2, 1, so 10 + 144 + 12 + 1 = 167. White is levels 5, 5,
// 5, entry 225, the last of the 216 cube entries.
TEST(SystemPalette, CubeRunsRedSlowestFromEntryTen)
{
    const LogicalPalette& palette = defaultSystemPalette();
    EXPECT_EQ(palette[10], entry(0, 0, 0));
    EXPECT_EQ(palette[11], entry(0, 0, 51));
    EXPECT_EQ(palette[16], entry(0, 51, 0));
    EXPECT_EQ(palette[46], entry(51, 0, 0));
    EXPECT_EQ(palette[10 + 36 * 4 + 6 * 2 + 1], entry(204, 102, 51));
    EXPECT_EQ(palette[225], entry(255, 255, 255));
}

// Twenty greys, each with equal channels, rising strictly and staying below white.
TEST(SystemPalette, GreysRiseStrictlyBetweenBlackAndWhite)
{
    const LogicalPalette& palette = defaultSystemPalette();
    int previous = 0;
    for (int i = 226; i <= 245; ++i) {
        SCOPED_TRACE(i);
        const PaletteEntry& grey = palette[size_t(i)];
        EXPECT_EQ(grey.peRed, grey.peGreen);
        EXPECT_EQ(grey.peRed, grey.peBlue);
        EXPECT_GT(grey.peRed, previous);
        EXPECT_LT(grey.peRed, 255);
        previous = grey.peRed;
    }
    EXPECT_EQ(palette[226], entry(12, 12, 12));
    EXPECT_EQ(palette[245], entry(243, 243, 243));
}

TEST(SystemPalette, NoEntryCarriesFlags)
{
    for (const PaletteEntry& e : defaultSystemPalette())
        EXPECT_EQ(e.peFlags, 0);
}

// The number copied is count cut off at the palette's end, and 0 when start is at or past it:
// start 2 with count 10 copies entries 2 and 3. Entries of out beyond those copied keep their 9s.
// SetPaletteEntries() writes the same range and leaves every other entry, and the size, as they
// were.
TEST(PaletteEntries, CopyOnlyTheEntriesThatExist)
{
    const LogicalPalette palette {entry(1, 1, 1), entry(2, 2, 2), entry(3, 3, 3), entry(4, 4, 4)};
    const struct {
        unsigned start, count, copied;
    } cases[] = {
        {0, 4, 4}, {1, 2, 2}, {2, 10, 2}, {3, 1, 1}, {4, 1, 0}, {100, 5, 0}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " count " << c.count);
        PaletteEntry out[10];
        std::fill(std::begin(out), std::end(out), entry(9, 9, 9));
        EXPECT_EQ(GetPaletteEntries(palette, c.start, c.count, out), c.copied);
        for (unsigned i = 0; i < 10; ++i) {
            const PaletteEntry expected = i < c.copied ? palette[c.start + i] : entry(9, 9, 9);
            EXPECT_EQ(out[i], expected) << "entry " << i;
        }

        LogicalPalette target = palette;
        // Only the first four entries of fresh can ever be written, since the palette has four
        // entries.
        const PaletteEntry fresh[10] {entry(7, 7, 7), entry(7, 7, 7), entry(7, 7, 7),
                                      entry(7, 7, 7)};
        EXPECT_EQ(SetPaletteEntries(target, c.start, c.count, fresh), c.copied);
        ASSERT_EQ(target.size(), palette.size());
        for (unsigned i = 0; i < target.size(); ++i) {
            const bool written = i >= c.start && i < c.start + c.copied;
            EXPECT_EQ(target[i], written ? fresh[i - c.start] : palette[i]) << "entry " << i;
        }
    }
}

// A null buffer counts as nothing copied, and the palette is left unchanged.
TEST(PaletteEntries, NullBufferCopiesNothing)
{
    LogicalPalette palette {entry(1, 1, 1)};
    EXPECT_EQ(GetPaletteEntries(palette, 0, 1, nullptr), 0u);
    EXPECT_EQ(SetPaletteEntries(palette, 0, 1, nullptr), 0u);
    EXPECT_EQ(palette[0], entry(1, 1, 1));
}

// Growing appends black entries with flags 0 and keeps flags that were already set. Shrinking
// keeps the leading entries, and 1024 is still accepted.
TEST(ResizePalette, GrowsWithBlackAndShrinksKeepingTheFirstEntries)
{
    LogicalPalette palette {entry(10, 20, 30), entry(40, 50, 60)};
    palette[1].peFlags = PC_NOCOLLAPSE;
    ASSERT_TRUE(ResizePalette(palette, 4));
    EXPECT_EQ(palette,
              (LogicalPalette {
                  entry(10, 20, 30), {40, 50, 60, PC_NOCOLLAPSE}, entry(0, 0, 0), entry(0, 0, 0)}));
    ASSERT_TRUE(ResizePalette(palette, 1));
    EXPECT_EQ(palette, LogicalPalette {entry(10, 20, 30)});
    EXPECT_TRUE(ResizePalette(palette, 1024));
    EXPECT_EQ(palette.size(), 1024u);
}

// Both refusals return false and leave the palette as it was.
TEST(ResizePalette, RefusesNoEntriesAndMoreThan1024)
{
    LogicalPalette palette {entry(10, 20, 30)};
    EXPECT_FALSE(ResizePalette(palette, 0));
    EXPECT_FALSE(ResizePalette(palette, 1025));
    EXPECT_EQ(palette, LogicalPalette {entry(10, 20, 30)});
}

TEST(NearestPaletteIndex, SmallestSquaredDistanceLowestIndexOnATie)
{
    // Entries 1 and 3 are both the nearest for (100, 100, 100) (distance 10²);
    // entry 2 is off by at most 6 in any channel, but farther squared (108).
    const LogicalPalette palette {entry(0, 0, 0), entry(110, 100, 100), entry(94, 94, 106),
                                  entry(100, 90, 100), entry(255, 255, 255)};
    // (100, 89, 100) is 1 away from entry 3, in green only, but 10² + 11² = 221 away from entry 1.
    const struct {
        uint32_t color;
        uint32_t index;
    } cases[] = {
        {rgbColor(100, 100, 100), 1},
        {rgbColor(0, 0, 0), 0},
        {rgbColor(250, 250, 250), 4},
        {rgbColor(100, 89, 100), 3},
        // The palette-relative flag in the high byte plays no part.
        {rgbColor(100, 100, 100) | 0x02000000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color);
        EXPECT_EQ(GetNearestPaletteIndex(palette, c.color), c.index);
    }
}

TEST(NearestPaletteIndex, DuplicateColoursGiveTheFirstOfThem)
{
    // Black is entry 0 and cube entry 10, white entry 225 and entry 255.
    EXPECT_EQ(GetNearestPaletteIndex(defaultSystemPalette(), rgbColor(0, 0, 0)), 0u);
    EXPECT_EQ(GetNearestPaletteIndex(defaultSystemPalette(), rgbColor(255, 255, 255)), 225u);
}

// An empty palette has no nearest entry, so the result is CLR_INVALID rather than an index.
TEST(NearestPaletteIndex, EmptyPaletteIsInvalid)
{
    EXPECT_EQ(GetNearestPaletteIndex({}, rgbColor(1, 2, 3)), CLR_INVALID);
}

} // namespace

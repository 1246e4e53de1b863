/*
 * Builds the emulated display's 256-entry system palette and implements the platform palette calls
 * on a plain vector of entries. The system palette is computed once, on the first call to
 * defaultSystemPalette, from the two ten-colour static tables, a 6 x 6 x 6 cube and a 20-step grey
 * ramp. Get and set copy a range clamped to the entries the palette has. Resize bounds the count.
 * The nearest-index lookup hands the vector's storage to a linear scan by squared red, green and
 * blue distance.
 */
#include "Palette.h"

#include "ColorRef.h"
#include "NearestColor.h"

#include <algorithm>
#include <array>

namespace {

// ResizePalette refuses any count above this.
constexpr unsigned kMaxPaletteEntries = 1024;

// The static colours a palette display keeps in its first and last ten entries.
constexpr std::array<PaletteEntry, 10> kLowStatic {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {192, 220, 192},
    {166, 202, 240},
}};
constexpr std::array<PaletteEntry, 10> kHighStatic {{
    {255, 251, 240},
    {160, 160, 164},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

constexpr int kCubeStart = 10;
constexpr int kCubeLevels = 6;
// The cube fills 216 entries, 10 to 225. The greys take 226 to 245, and the high statics start at
// 256 - 10 = 246, so all three blocks meet without a gap.
constexpr int kGreyStart = kCubeStart + kCubeLevels * kCubeLevels * kCubeLevels; // 226
constexpr int kGreyCount = 20;

LogicalPalette buildSystemPalette()
{
    LogicalPalette palette(kSystemPaletteSize);
    std::copy(kLowStatic.begin(), kLowStatic.end(), palette.begin());
    // end() - 10 puts the high statics at indices 246 to 255.
    std::copy(kHighStatic.begin(), kHighStatic.end(), palette.end() - kHighStatic.size());

    // Index 10 + 36 r + 6 g + b: red varies slowest, blue fastest.
    int index = kCubeStart;
    // Levels step by 51, so 5 reaches 255. For example, r 1, g 2, b 3 lands at 10 + 36 + 12 + 3 =
    // 61 with the levels 51, 102 and 153.
    for (int r = 0; r < kCubeLevels; ++r) {
        for (int g = 0; g < kCubeLevels; ++g) {
            for (int b = 0; b < kCubeLevels; ++b)
                palette[index++] = {uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51), 0};
        }
    }
    // Greys at 255 k / 21 for k = 1..20, rounded: black and white are already
    // static colours, so the ramp stays strictly between them.
    for (int k = 1; k <= kGreyCount; ++k) {
        // Adding 10 before dividing by 21 rounds to nearest. For k 1, 265 / 21 gives 12, and 12.14
        // rounds to 12. For k 20, 5110 / 21 gives 243, and 242.86 rounds to 243.
        const auto level = uint8_t((255 * k + 10) / 21);
        palette[kGreyStart + k - 1] = {level, level, level, 0};
    }
    return palette;
}

} // namespace

const LogicalPalette& defaultSystemPalette()
{
    // A function-local static: it is built on the first call and the same vector is returned after
    // that, and C++ makes that first initialisation thread-safe.
    static const LogicalPalette palette = buildSystemPalette();
    return palette;
}

unsigned GetPaletteEntries(const LogicalPalette& palette, unsigned start, unsigned count,
                           PaletteEntry* entries)
{
    if (!entries || start >= palette.size())
        return 0;
    // The count is clamped to the entries left from start. With 256 entries, start 250 and count
    // 10, only 6 are copied and 6 is returned.
    const unsigned copied = std::min<size_t>(count, palette.size() - start);
    std::copy_n(palette.begin() + start, copied, entries);
    return copied;
}

unsigned SetPaletteEntries(LogicalPalette& palette, unsigned start, unsigned count,
                           const PaletteEntry* entries)
{
    // Same bounds as GetPaletteEntries: a start past the end, or no buffer, copies nothing and
    // returns 0.
    if (!entries || start >= palette.size())
        return 0;
    const unsigned copied = std::min<size_t>(count, palette.size() - start);
    std::copy_n(entries, copied, palette.begin() + start);
    return copied;
}

bool ResizePalette(LogicalPalette& palette, unsigned count)
{
    if (count == 0 || count > kMaxPaletteEntries)
        return false;
    // Growing appends value-initialised entries (all bytes 0, black with no flags). Shrinking
    // drops entries from the end.
    palette.resize(count);
    return true;
}

uint32_t GetNearestPaletteIndex(const LogicalPalette& palette, uint32_t colorref)
{
    return nearestColorIndex(palette.data(), palette.size(), colorref);
}

uint32_t nearestColorIndex(const PaletteEntry* entries, size_t count, uint32_t colorref)
{
    if (count == 0)
        return CLR_INVALID;
    const int red = redOf(colorref);
    const int green = greenOf(colorref);
    const int blue = blueOf(colorref);
    uint32_t best = 0;
    // This is one more than the largest possible distance, 3 x 255², so the first entry always
    // becomes the best.
    int bestDistance = 3 * 255 * 255 + 1;
    for (size_t i = 0; i < count; ++i) {
        const int dr = entries[i].peRed - red;
        const int dg = entries[i].peGreen - green;
        const int db = entries[i].peBlue - blue;
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly smaller, so the lowest index keeps a tie.
        if (distance < bestDistance) {
            best = uint32_t(i);
            bestDistance = distance;
            // No entry can beat a distance of 0, so an exact match ends the scan at its lowest
            // index.
            if (distance == 0)
                break;
        }
    }
    return best;
}

/*
 * Converts between a device bitmap's raw rows and a PixelGrid of blue, green, red cells at depth
 * codes 8, 15, 16, 24 and 32. decode reads rows at the caller's stride into the grid, and looks up
 * 8-bit indices in a 256-entry palette. encode builds rows padded to an even length. At 8 bits it
 * maps each colour to the nearest palette index through a hashed cache, and at 15 and 16 bits it
 * clamps the grid's components in place. Both reject unknown depth codes and sizes beyond kLimit.
 */
#include "DeviceRows.h"

#include "DDBHelperErrors.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace DeviceRows {

namespace {

// The palette-relative flag of a colour looked up in a logical palette.
constexpr uint32_t kPaletteRelative = 0x02000000;

// The last in-row byte offset the read computes must stay 16-bit: x at 8
// bits, 2x + 1 at 15 and 16, the block length 3 x width at 24, 4x + 2 at 32.
int widestRead(int depthCode)
{
    switch (depthCode) {
    case 8:
        return kLimit;
    case 15:
    case 16:
        return (kLimit - 1) / 2 + 1; // 16384
    case 24:
        return kLimit / 3; // 10922
    // Only 32 reaches here from decode, which rejects every other code before calling.
    default:
        return (kLimit - 2) / 4 + 1; // 8192
    }
}

// Nearest palette entries of the colours met so far: a picture's colours
// repeat, and each search walks the whole palette.
class NearestIndexCache {
public:
    explicit NearestIndexCache(const LogicalPalette& palette)
        : m_palette(palette)
    {
    }

    uint8_t index(uint32_t colorref)
    {
        // The product wraps at 32 bits, and shifting by 20 leaves 12 bits, one of the 4096 slots.
        const size_t slot = (colorref * 2654435761u) >> 20 & (kSlots - 1);
        // The key is the colour + 1 so that the zeroed array reads as empty. A different colour in
        // the same slot replaces it, so a collision costs a lookup but never changes the index
        // returned.
        if (m_keys[slot] != colorref + 1) {
            m_keys[slot] = colorref + 1;
            // A failed lookup (CLR_INVALID) keeps its low 8 bits: 255.
            m_indices[slot] = uint8_t(GetNearestPaletteIndex(m_palette, colorref) & 0xFF);
        }
        return m_indices[slot];
    }

private:
    static constexpr size_t kSlots = 4096;
    const LogicalPalette& m_palette;
    std::array<uint32_t, kSlots> m_keys {}; // colour + 1; 0 = empty
    std::array<uint8_t, kSlots> m_indices {};
};

} // namespace

int bytesPerPixel(int depthCode)
{
    switch (depthCode) {
    case 8:
        return 1;
    case 15:
    case 16:
        return 2;
    case 24:
        return 3;
    case 32:
        return 4;
    default:
        return 0;
    }
}

// Example: width 5 at 24 bits is 15 bytes, rounded up to 16; width 3 at 16 bits is 6, kept.
int rowBytesFor(int width, int depthCode)
{
    const int perPixel = bytesPerPixel(depthCode);
    if (perPixel == 0)
        throw DDBHelperErrors::invalidDepth(depthCode, DDBHelperErrors::writeSource);
    const int64_t rowBytes = int64_t(width) * perPixel;
    const int64_t even = rowBytes + (rowBytes & 1);
    if (width > kLimit || even > kLimit)
        throw DDBHelperErrors::overflow(DDBHelperErrors::writeSource);
    return int(even);
}

void decode(const uint8_t* rows, int rowBytes, int width, int height, int depthCode,
            const PaletteEntry* palette, PixelGrid& grid)
{
    if (bytesPerPixel(depthCode) == 0)
        throw DDBHelperErrors::invalidDepth(depthCode, DDBHelperErrors::readSource);
    if (width > kLimit || height > kLimit || width > widestRead(depthCode))
        throw DDBHelperErrors::overflow(DDBHelperErrors::readSource);

    grid.redim(width, height);
    for (int y = 0; y < grid.height(); ++y) {
        // Each row starts rowBytes apart, the stride the bitmap reports, so its padding is
        // skipped.
        const uint8_t* in = rows + size_t(y) * size_t(rowBytes);
        PixelTriple* out = grid.row(y);
        switch (depthCode) {
        case 8:
            for (int x = 0; x < width; ++x) {
                // A byte index 0..255 always falls inside the 256-entry table.
                const PaletteEntry& entry = palette[in[x]];
                out[x] = {entry.peBlue, entry.peGreen, entry.peRed};
            }
            break;
        case 15:
            for (int x = 0; x < width; ++x, in += 2) {
                // Components stay at their 5-bit range and are not scaled: 0x7FFF gives 31, 31,
                // 31.
                const unsigned t = unsigned(in[0]) | unsigned(in[1]) << 8;
                // Bit 15 is unused in this layout.
                out[x] = {uint8_t(t & 31), uint8_t(t >> 5 & 31), uint8_t(t >> 10 & 31)};
            }
            break;
        case 16:
            for (int x = 0; x < width; ++x, in += 2) {
                const unsigned t = unsigned(in[0]) | unsigned(in[1]) << 8;
                // Blue is the low 5 bits, green the next 6 and red the top 5: 0xFFFF gives 31, 63,
                // 31.
                out[x] = {uint8_t(t & 31), uint8_t(t >> 5 & 63), uint8_t(t >> 11)};
            }
            break;
        case 24:
            // The cells have the row's own layout: one block, padding left behind.
            std::memcpy(out, in, size_t(width) * 3);
            break;
        default:
            for (int x = 0; x < width; ++x, in += 4)
                out[x] = {in[0], in[1], in[2]};
            break;
        }
    }
}

QByteArray encode(PixelGrid& grid, int depthCode, const LogicalPalette& palette)
{
    const int width = grid.width();
    const int height = grid.height();
    // The width is checked in rowBytesFor.
    if (height > kLimit)
        throw DDBHelperErrors::overflow(DDBHelperErrors::writeSource);
    const int rowBytes = rowBytesFor(width, depthCode);
    // Zero-filled, so the padding bytes and the fourth byte at 32 bits are 0.
    QByteArray rows(qsizetype(rowBytes) * height, '\0');

    NearestIndexCache nearest(palette);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<uint8_t*>(rows.data()) + size_t(y) * size_t(rowBytes);
        PixelTriple* in = grid.row(y);
        switch (depthCode) {
        case 8:
            for (int x = 0; x < width; ++x)
                out[x] = nearest.index(in[x].red + 256u * in[x].green + 65536u * in[x].blue
                                       + kPaletteRelative);
            break;
        case 15:
            for (int x = 0; x < width; ++x, out += 2) {
                PixelTriple& cell = in[x];
                // The clamped values are written back into the caller's grid.
                cell = {std::min<uint8_t>(cell.blue, 31), std::min<uint8_t>(cell.green, 31),
                        std::min<uint8_t>(cell.red, 31)};
                // Example: 31, 31, 31 gives (31 * 32 + 31) * 32 + 31 = 32767 = 0x7FFF, stored low
                // byte first as FF 7F.
                const unsigned v = (cell.red * 32u + cell.green) * 32u + cell.blue;
                out[0] = uint8_t(v);
                out[1] = uint8_t(v >> 8);
            }
            break;
        case 16:
            for (int x = 0; x < width; ++x, out += 2) {
                PixelTriple& cell = in[x];
                cell = {std::min<uint8_t>(cell.blue, 31), std::min<uint8_t>(cell.green, 63),
                        std::min<uint8_t>(cell.red, 31)};
                // Example: red 31, green 63, blue 31 gives (31 * 64 + 63) * 32 + 31 = 65535 =
                // 0xFFFF.
                const unsigned v = (cell.red * 64u + cell.green) * 32u + cell.blue;
                out[0] = uint8_t(v);
                out[1] = uint8_t(v >> 8);
            }
            break;
        case 24:
            std::memcpy(out, in, size_t(width) * 3);
            break;
        default:
            // The fourth byte stays 0.
            for (int x = 0; x < width; ++x, out += 4) {
                out[0] = in[x].blue;
                out[1] = in[x].green;
                out[2] = in[x].red;
            }
            break;
        }
    }
    return rows;
}

} // namespace DeviceRows

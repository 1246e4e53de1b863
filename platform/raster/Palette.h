#pragma once

#include <cstdint>
#include <vector>

// One palette entry as the platform keeps it: red, green, blue, flags.
struct PaletteEntry {
    uint8_t peRed = 0;
    uint8_t peGreen = 0;
    uint8_t peBlue = 0;
    uint8_t peFlags = 0;

    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

inline constexpr uint8_t PC_NOCOLLAPSE = 4;

// A logical palette: a list of entries an 8-bit bitmap's indices refer to.
using LogicalPalette = std::vector<PaletteEntry>;

// The system palette of an emulated 8-bit display: 256 entries, the first
// and last ten the static colours every palette display reserves, the 236
// between them a 6 x 6 x 6 colour cube followed by a ramp of greys.
// Cube entry 10 + 36 r + 6 g + b has the levels 51 r, 51 g, 51 b (red
// slowest); entries 226 to 245 are the greys 255 k / 21, k = 1..20, rounded.
const LogicalPalette& defaultSystemPalette();
inline constexpr int kSystemPaletteSize = 256;
inline constexpr int kReservedEntries = 20;

// Palette calls, with the platform's results: the number of entries copied
// (0 on failure), or false. Entries are copied only where the palette has
// them, from start on; a null buffer copies nothing.
unsigned GetPaletteEntries(const LogicalPalette& palette, unsigned start, unsigned count,
                           PaletteEntry* entries);
unsigned SetPaletteEntries(LogicalPalette& palette, unsigned start, unsigned count,
                           const PaletteEntry* entries);
// Changes the entry count; new entries are black. False for 0 or more than 1024.
bool ResizePalette(LogicalPalette& palette, unsigned count);
// Index of the entry nearest to a colour (0x00BBGGRR; a palette-relative flag
// in the high byte is ignored), by squared distance in red, green and blue;
// the lowest index wins a tie. CLR_INVALID (0xFFFFFFFF) for an empty palette.
uint32_t GetNearestPaletteIndex(const LogicalPalette& palette, uint32_t colorref);

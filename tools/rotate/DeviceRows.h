#pragma once

#include "Palette.h"
#include "PixelGrid.h"

#include <QByteArray>

#include <cstdint>

// The device row buffer of a bitmap and its pixel grid, both ways: pure
// functions, no surface and no state. Rows are top-down, `rowBytes` each;
// pixel x of a row starts at
//
//   8 bits   byte x       [index]                       palette entry -> B, G, R
//   15 bits  byte 2x      [gggbbbbb][0rrrrrgg]          little-endian word,
//                         value = red x 1024 + green x 32 + blue
//   16 bits  byte 2x      [gggbbbbb][rrrrrggg]          value = red x 2048 + green x 32 + blue
//   24 bits  byte 3x      [blue][green][red]            a row is one block of cells
//   32 bits  byte 4x      [blue][green][red][unused]    unused read as nothing, written 0
//
// Coordinates, sizes and byte offsets within a row are 16-bit: a value past
// 32767 raises the overflow error.
namespace DeviceRows {

inline constexpr int kLimit = 32767;

// 1 at 8, 2 at 15 and 16, 3 at 24, 4 at 32 bits per pixel; 0 for any other code.
int bytesPerPixel(int depthCode);

// The row length the write composes: width x bytes per pixel, plus 1 when
// odd. Raises the unsupported-depth or the overflow error of the write.
int rowBytesFor(int width, int depthCode);

// Reads height rows of rowBytes bytes (at least width x bytes per pixel) into
// grid, re-dimensioned to width x height. palette: 256 entries, read at 8
// bits only. Raises the unsupported-depth or the overflow error of the read.
void decode(const uint8_t* rows, int rowBytes, int width, int height, int depthCode,
            const PaletteEntry* palette, PixelGrid& grid);

// The rows of grid at a depth, rowBytesFor(width) each, padding 0. At 15 and
// 16 bits components above the depth's range are first clamped in grid
// itself. At 8 bits each colour becomes the nearest entry of palette (255
// when the palette is empty). Raises as rowBytesFor() does.
QByteArray encode(PixelGrid& grid, int depthCode, const LogicalPalette& palette);

} // namespace DeviceRows

#pragma once

#include "PixelGrid.h"

#include <cstdint>

class PictureSurface;

// Moves pixels between a picture surface's persistent bitmap, kept in the
// display's own format, and a plain pixel grid (DeviceRows has the byte
// layouts). No state between calls; failures are raised as RuntimeError with
// the numbers of DDBHelperErrors.
namespace DDBHelper {

// The surface's whole persistent bitmap as a grid, and its depth code: 8,
// 15 (16 bits, 5-5-5), 16 (5-6-5), 24 or 32. At 8 bits the surface's picture
// palette is first matched to the system palette, which lets the event loop
// run once.
void GetBitmapPixels(PictureSurface& surface, PixelGrid& grid, int16_t& depth);

// Overwrites the surface's persistent bitmap with the grid, encoded at a depth
// code from GetBitmapPixels on the same display, and refreshes the surface.
// The surface must be exactly the grid's width. At 15 and 16 bits the grid's
// out-of-range components are clamped in place.
void SetBitmapPixels(PictureSurface& surface, int16_t depth, PixelGrid& grid);

// Makes the surface's picture palette the system palette: the reserved
// entries copied, the others the system's own with PC_NOCOLLAPSE, so the
// bitmap's indices and the palette agree. Brings the surface to the front
// and lets the event loop run once.
void MatchColorPalette(PictureSurface& surface);

} // namespace DDBHelper

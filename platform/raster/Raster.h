#pragma once

#include "DeviceBitmap.h"

#include <cstdint>

// Raster operations over device bitmaps, with the platform's names and
// results. Rectangles are clipped to the destination; a source rectangle
// that leaves its bitmap makes the call fail.
namespace Raster {

inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t PATCOPY = 0x00F00021;

// Copies w x h pixels of src at (sx, sy) to dst at (x, y). Between bitmaps of
// different formats each colour is brought into the destination's format;
// within one format the device values are copied (at 8 bits: the indices).
// Only SRCCOPY is known; any other operation fails, as do w or h below 1.
// The source is checked after clipping: a rectangle that misses dst entirely
// copies nothing and succeeds. src may be dst, overlapping or not.
bool BitBlt(DeviceBitmap& dst, int x, int y, int w, int h, const DeviceBitmap& src, int sx,
            int sy, uint32_t rop);

// Fills w x h pixels at (x, y) with a solid colour (0x00BBGGRR), as a solid
// brush selected for PATCOPY does. Fails for any other operation and for w or
// h below 1.
bool PatBlt(DeviceBitmap& dst, int x, int y, int w, int h, uint32_t colorref, uint32_t rop);

inline constexpr uint8_t AC_SRC_OVER = 0;
inline constexpr uint8_t AC_SRC_ALPHA = 1;

struct BLENDFUNCTION {
    uint8_t BlendOp = AC_SRC_OVER;
    uint8_t BlendFlags = 0;
    uint8_t SourceConstantAlpha = 255;
    uint8_t AlphaFormat = 0;
};
// The four bytes packed into one 32-bit value, BlendOp in the low byte.
uint32_t packBlendFunction(const BLENDFUNCTION& blend);

// Blends the sw x sh rectangle of src at (sx, sy) onto the w x h rectangle of
// dst at (x, y) (stretched when the sizes differ), per red, green and blue:
//   AlphaFormat 0:             d = s x SCA / 255 + d x (255 - SCA) / 255
//   AlphaFormat AC_SRC_ALPHA:  d = s x SCA / 255 + d x (255 - a x SCA / 255) / 255,
//                              a the source pixel's alpha (0 when the source
//                              carries none: then d + s x SCA / 255)
// each rounded to nearest and clamped to 255. The sum is rounded once, so
// 100 over 100 at SCA 254 with AC_SRC_ALPHA gives 200 (100 + 99.6).
// Per-pixel alpha is read only from a 32-bit src that hasAlpha(). A stretch
// takes, for each destination pixel, the source pixel under its centre.
// Fails for a BlendOp other than AC_SRC_OVER, an AlphaFormat other than 0 or
// AC_SRC_ALPHA, w, h, sw or sh below 1, or a source rectangle that leaves
// src. The destination is clipped; at 32 bits its fourth byte is left as is.
bool AlphaBlend(DeviceBitmap& dst, int x, int y, int w, int h, const DeviceBitmap& src, int sx,
                int sy, int sw, int sh, uint32_t blendFunction);

// The bitmap record the platform reports.
struct BITMAP {
    int32_t bmType = 0;
    int32_t bmWidth = 0;
    int32_t bmHeight = 0;
    int32_t bmWidthBytes = 0; // always even
    uint16_t bmPlanes = 1;
    uint16_t bmBitsPixel = 0; // 16 for both 16-bit layouts
    void* bmBits = nullptr;
};
BITMAP GetObject(const DeviceBitmap& bitmap);

// Copy up to count bytes of the rows (top-down, bytesPerRow() each) out of or
// into the bitmap; the number of bytes copied (0 for an empty bitmap, count
// below 1 or no buffer). Row padding stays 0 whatever the buffer holds there.
long GetBitmapBits(const DeviceBitmap& bitmap, long count, void* bits);
long SetBitmapBits(DeviceBitmap& bitmap, long count, const void* bits);

} // namespace Raster

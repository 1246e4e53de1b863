#pragma once

#include "GdipImage.h"
#include "GdipStatus.h"

#include <cstdint>

class DeviceBitmap;

// Drawing images onto a device bitmap through the graphics-library stand-in.
namespace gdiplus {

using GraphicsHandle = uint32_t; // 0: no graphics object

// Interpolation modes run from 0 to 7; every one of them resamples smoothly
// when a draw stretches, and a one-to-one draw copies the pixels.
inline constexpr int32_t InterpolationHighQualityBicubic = 7;

enum class Unit : int32_t { Pixel = 2 };

// A graphics object drawing on target, which must outlive it.
Status GdipCreateFromHDC(DeviceBitmap* target, GraphicsHandle* graphics);
Status GdipDeleteGraphics(GraphicsHandle graphics);
Status GdipSetInterpolationMode(GraphicsHandle graphics, int32_t mode);

// Draws the whole image stretched to the rectangle, composited over what is
// below where the image is transparent.
Status GdipDrawImageRectI(GraphicsHandle graphics, ImageHandle image, int x, int y, int width,
                          int height);
// Draws the image's (sx, sy, sw, sh) part, in pixels, stretched to the
// (x, y, width, height) rectangle.
Status GdipDrawImageRectRectI(GraphicsHandle graphics, ImageHandle image, int x, int y, int width,
                              int height, int sx, int sy, int sw, int sh, Unit sourceUnit);

// Graphics objects not yet deleted (for tests).
int liveGraphicsCount();

} // namespace gdiplus

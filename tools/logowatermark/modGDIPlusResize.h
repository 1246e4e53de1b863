#pragma once

#include "DeviceBitmap.h"
#include "Startup.h"

#include <QString>

#include <cstdint>

// Loads a picture file through the graphics library onto an opaque bitmap in
// the display's format, so that a surface can take it: its transparent parts
// show the background colour. Calls go between a start and its stop.
namespace modGDIPlusResize {

gdiplus::Token StartGraphicsLibrary();
void StopGraphicsLibrary(gdiplus::Token token);

// The picture drawn onto a width x height bitmap filled with background
// (0x00BBGGRR). A width or height of -1 asks for the picture's own size, and
// both variables then receive it. With keepAspect the picture keeps its
// proportions at the top left and the rest stays background. A file that
// cannot be decoded raises RuntimeError 999 from "GDI+ Module", "Error
// loading picture " + path.
DeviceBitmap LoadScaledPicture(const QString& path, int32_t& width, int32_t& height,
                               uint32_t background, bool& keepAspect);

} // namespace modGDIPlusResize

#pragma once

#include "GdipStatus.h"

#include <QImage>
#include <QString>

namespace gdiplus {

struct DecodedImage {
    QImage pixels; // RGB32, or ARGB32 when the file carries alpha
    int32_t pixelFormat = 0; // the file's own (PixelFormats.h)
};

// Decodes a picture file within the decoding budget. FileNotFound,
// AccessDenied, Win32Error (a read failed), GenericError (not a picture we
// read, a declared size beyond the budget, damaged or truncated data) or
// OutOfMemory (no room for the converted pixels) when it cannot; nothing is
// ever decoded in part.
Status decodePictureFile(const QString& path, DecodedImage& picture);

} // namespace gdiplus

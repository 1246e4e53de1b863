#pragma once

#include "Encoders.h"
#include "GdipStatus.h"

#include <QString>

namespace gdiplus {

struct Image;

// Writes one image as a whole BMP, JPEG, PNG or TIFF file (FreeImage), with
// the checked writes of every file of the library. Alpha is kept where the
// format holds it; a JPEG gets the picture composited over black.
Status saveStill(const Image& image, EncoderFormat format, const QString& path);

} // namespace gdiplus

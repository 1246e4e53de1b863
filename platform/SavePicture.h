#pragma once

#include "DeviceBitmap.h"
#include "Failure.h"

#include <QString>

// The toolkit's picture writer: the bitmap as an uncompressed 24-bit Windows
// bitmap, whatever the file name says, at the screen's resolution. A failed
// write leaves no file behind under the name (nor a ".part" beside it).
MaybeFailure SavePicture(const DeviceBitmap& bitmap, const QString& path);

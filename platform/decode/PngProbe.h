#pragma once

#include "PictureHeader.h"

#include <QByteArray>

// Reads a PNG's IHDR chunk: the declared size and depth. Qt's reader itself
// reports truncated data and CRC errors, so nothing past the header is read.
PictureHeader probePng(const QByteArray& bytes);

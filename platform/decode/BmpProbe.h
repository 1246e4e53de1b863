#pragma once

#include "PictureHeader.h"

#include <QByteArray>

// Reads a BMP's headers: the declared size, and for uncompressed pixels
// whether every row is in the file (Qt's reader leaves missing rows black and
// reports nothing).
PictureHeader probeBmp(const QByteArray& bytes);

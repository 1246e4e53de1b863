#pragma once

#include "PictureHeader.h"

#include <QByteArray>

// Reads a TIFF's first directory: the declared size, and whether every strip
// or tile it lists lies inside the file. FreeImage would otherwise allocate
// the whole picture (twice) before it finds the data missing.
PictureHeader probeTiff(const QByteArray& bytes);

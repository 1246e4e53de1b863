#pragma once

#include "PictureHeader.h"

#include <QByteArray>

// Walks a GIF's blocks up to the end of its first frame: the declared size
// (screen and first frame), and whether that frame's data is all in the file
// (Qt's reader fills a cut frame with black and reports nothing).
PictureHeader probeGif(const QByteArray& bytes);

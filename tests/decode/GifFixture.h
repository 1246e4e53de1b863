#pragma once

#include <QByteArray>
#include <QImage>

// A single-frame GIF of an RGB picture with at most 256 colours, written by
// FreeImage.
QByteArray encodeGif(const QImage& image);
// A GIF whose screen and first frame declare the given size, with a frame of
// a few bytes of data.
QByteArray gifWithSize(quint16 width, quint16 height);

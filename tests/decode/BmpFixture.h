#pragma once

#include <QByteArray>
#include <QImage>

// A 24-bit BMP as Qt writes it.
QByteArray encodeBmp(const QImage& image);
// A BMP header (file header and 40-byte info header) declaring the given
// size, followed by `pixelBytes` zero bytes.
QByteArray bmpWithSize(qint32 width, qint32 height, quint16 bitsPerPixel, qsizetype pixelBytes);

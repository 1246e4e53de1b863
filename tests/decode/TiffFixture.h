#pragma once

#include <QByteArray>
#include <QImage>

// An uncompressed RGB TIFF with its directory first and its pixels after it,
// in strips of `rowsPerStrip` rows, so that a cut file loses pixels rather
// than the directory.
QByteArray encodeTiff(const QImage& image, int rowsPerStrip = 4);
// The same layout declaring the given size (RGB, one strip) with only
// `pixelBytes` bytes of pixels present; `compression` goes in the directory
// as it is (1: none, 5: LZW).
QByteArray tiffWithSize(
    quint32 width, quint32 height, qsizetype pixelBytes, quint16 compression = 1);
// A 16 x 16 uncompressed TIFF of `samples` samples of `bits` bits a pixel,
// grey below three samples, RGB from three.
QByteArray tiffWithLayout(quint16 samples, quint16 bits);
// A TIFF written by FreeImage (directory at the end), LZW-compressed.
QByteArray encodeTiffWithFreeImage(const QImage& image);

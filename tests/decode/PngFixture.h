#pragma once

#include <QByteArray>
#include <QImage>

QByteArray encodePng(const QImage& image);
// The PNG with its IHDR declaring another size (its CRC made right again).
QByteArray withPngSize(QByteArray png, quint32 width, quint32 height);
// The PNG with every chunk's CRC made right for what the chunk holds.
QByteArray withPngChecksumsMended(QByteArray png);

#pragma once

#include <QByteArray>

enum class PictureFormat { Unknown, Jpeg, Png, Gif, Bmp, Tiff };

// Tells the format from the file's first bytes, whatever its name says.
PictureFormat sniffPictureFormat(const QByteArray& bytes);

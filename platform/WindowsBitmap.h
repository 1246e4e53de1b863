#pragma once

#include "DeviceBitmap.h"

#include <QByteArray>

#include <optional>

// The Windows bitmap file format, as far as the program writes and checks it.
namespace WindowsBitmap {

// A whole file: 24 bits per pixel, uncompressed, rows bottom-up and padded
// to four bytes, with the given resolution in dots per inch.
QByteArray encode24(const DeviceBitmap& bitmap, double dpiX, double dpiY);

struct Header {
    int width = 0;
    int height = 0; // positive: rows bottom-up
    int bitsPerPixel = 0;
    uint32_t compression = 0;
    int64_t fileSize = 0; // as the header declares it
};

// The file and information headers, when the bytes start with them.
std::optional<Header> readHeader(const QByteArray& bytes);

inline constexpr int kHeaderBytes = 54;

} // namespace WindowsBitmap

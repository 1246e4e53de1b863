/*
 * Writes and checks 24-bit uncompressed Windows bitmap files. Header fields are little-endian,
 * written by put16 and put32 and read by get16 and get32; encode24 fills the 54 header bytes at
 * fixed offsets and converts each device row to blue, green, red bytes.
 */
#include "WindowsBitmap.h"

#include <cmath>

namespace {

void put16(char* p, uint16_t v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}

void put32(char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

uint32_t get32(const QByteArray& b, int at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

uint16_t get16(const QByteArray& b, int at) { return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); }

// Dots per inch to the header's dots per metre, rounded: 96 dpi gives 3779.5, stored as 3780.
uint32_t pixelsPerMetre(double dpi) { return uint32_t(std::lround(dpi / 0.0254)); }

// One device row as blue, green, red bytes.
void rowToBgr(const DeviceBitmap& bitmap, int y, uint8_t* out)
{
    const uint8_t* in = bitmap.scanLine(y);
    const int width = bitmap.width();
    switch (bitmap.bitsPerPixel()) {
    // 32-bit device pixels give blue, green and red from their first three bytes; the fourth is
    // dropped.
    case 32:
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
        return;
    case 24:
        std::copy(in, in + 3 * width, out);
        return;
    default:
        for (int x = 0; x < width; ++x, out += 3) {
            // Other depths go through pixel(), whose red is the low byte, hence the reversed
            // order.
            const uint32_t colour = bitmap.pixel(x, y); // 0x00BBGGRR
            out[0] = uint8_t(colour >> 16);
            out[1] = uint8_t(colour >> 8);
            out[2] = uint8_t(colour);
        }
    }
}

} // namespace

namespace WindowsBitmap {

QByteArray encode24(const DeviceBitmap& bitmap, double dpiX, double dpiY)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Rows are padded to whole four-byte words: a 5-pixel row takes 15 bytes, padded to 16.
    const int64_t rowBytes = (int64_t(width) * 3 + 3) & ~int64_t(3);
    const int64_t dataSize = rowBytes * height;
    QByteArray file(kHeaderBytes + dataSize, '\0');
    char* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, uint32_t(kHeaderBytes + dataSize));
    put32(h + 10, kHeaderBytes);
    put32(h + 14, 40);
    put32(h + 18, uint32_t(width));
    // A positive height marks the rows as bottom-up; compression at offset 30 stays zero, meaning
    // uncompressed.
    put32(h + 22, uint32_t(height));
    put16(h + 26, 1);
    put16(h + 28, 24);
    put32(h + 34, uint32_t(dataSize));
    put32(h + 38, pixelsPerMetre(dpiX));
    put32(h + 42, pixelsPerMetre(dpiY));
    for (int y = 0; y < height; ++y)
        rowToBgr(bitmap, y,
                 reinterpret_cast<uint8_t*>(h + kHeaderBytes + int64_t(height - 1 - y) * rowBytes));
    return file;
}

std::optional<Header> readHeader(const QByteArray& bytes)
{
    if (bytes.size() < kHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M'
        || get32(bytes, 14) < 40)
        return std::nullopt;
    Header header;
    header.fileSize = get32(bytes, 2);
    header.width = int32_t(get32(bytes, 18));
    header.height = int32_t(get32(bytes, 22));
    header.bitsPerPixel = get16(bytes, 28);
    header.compression = get32(bytes, 30);
    return header;
}

} // namespace WindowsBitmap

#pragma once

#include <cstdint>

// Reading and writing one device value in a row of a device bitmap. 16-bit
// values are little-endian whatever the host; 24 and 32 bits hold the value
// 0x00RRGGBB as blue, green, red (and, at 32 bits, the fourth byte).
namespace PixelBytes {

inline uint32_t load(const uint8_t* row, int x, int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 8:
        return row[x];
    case 16: {
        const uint8_t* p = row + 2 * x;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8;
    }
    case 24: {
        const uint8_t* p = row + 3 * x;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    default: {
        const uint8_t* p = row + 4 * x;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    }
}

// At 32 bits the fourth byte is written as 255: no colour lives there, and
// an opaque byte keeps the row a valid QImage::Format_RGB32 picture, which
// the shared views depend on.
inline void store(uint8_t* row, int x, int bitsPerPixel, uint32_t value)
{
    switch (bitsPerPixel) {
    case 8:
        row[x] = uint8_t(value);
        break;
    case 16: {
        uint8_t* p = row + 2 * x;
        p[0] = uint8_t(value);
        p[1] = uint8_t(value >> 8);
        break;
    }
    case 24: {
        uint8_t* p = row + 3 * x;
        p[0] = uint8_t(value);
        p[1] = uint8_t(value >> 8);
        p[2] = uint8_t(value >> 16);
        break;
    }
    default: {
        uint8_t* p = row + 4 * x;
        p[0] = uint8_t(value);
        p[1] = uint8_t(value >> 8);
        p[2] = uint8_t(value >> 16);
        p[3] = 0xFF;
        break;
    }
    }
}

} // namespace PixelBytes

#pragma once

#include "ColorRef.h"
#include "Palette.h"
#include "PixelFormat.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <functional>

class QPainter;

// A bitmap as a display device keeps it: width x height pixels in the
// display's own format, rows top-down, each row padded to an even number of
// bytes; at 8 bits per pixel a palette maps indices to colours.
//
//   8 bits   index                          (1 byte a pixel)
//   16 bits  5-6-5: rrrrrggg gggbbbbb       (little-endian word)
//            5-5-5: 0rrrrrgg gggbbbbb
//   24 bits  blue, green, red               (3 bytes)
//   32 bits  blue, green, red, unused       (4 bytes; the unused byte is
//                                            kept 255 unless hasAlpha())
//
// A value type: copies share their bytes until one of them is written.
// At 32 bits the bytes are exactly a QImage::Format_RGB32 picture, so
// drawing and display need no conversion there.
class DeviceBitmap {
public:
    DeviceBitmap() = default; // the empty bitmap, 0 x 0
    // All bytes 0: black, or palette index 0. At 8 bits the palette is the
    // given one (the display's system palette when none is given). With a
    // width or height below 1, or more than 2 GiB of bytes, the bitmap is
    // empty (0 x 0) in that format; with an invalid format it is DeviceBitmap().
    DeviceBitmap(int width, int height, PixelFormat format,
                 const LogicalPalette& palette = {});

    bool isNull() const { return m_width <= 0 || m_height <= 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QSize size() const { return {m_width, m_height}; }
    PixelFormat format() const { return m_format; }
    int bitsPerPixel() const { return m_format.bitsPerPixel; }
    // Row length in bytes: width x bytes per pixel, rounded up to even.
    int bytesPerRow() const { return m_bytesPerRow; }
    // bitsPerPixel may also be the depth code 15. 0 for a width below 1, an
    // unknown depth or a row longer than an int can count.
    static int bytesPerRowFor(int width, int bitsPerPixel);

    // nullptr outside 0 <= y < height(). The writable one detaches the bytes
    // from other copies.
    uint8_t* scanLine(int y);
    const uint8_t* scanLine(int y) const;
    // All rows, bytesPerRow() x height() bytes.
    const QByteArray& bytes() const { return m_bits; }

    LogicalPalette& palette() { return m_palette; }
    const LogicalPalette& palette() const { return m_palette; }

    // The 32-bit fourth byte as per-pixel alpha. Bitmaps of picture surfaces
    // carry none: their fourth byte is unused and blends read it as 0.
    bool hasAlpha() const { return m_hasAlpha; }
    void setHasAlpha(bool on) { m_hasAlpha = on; }

    // The device value a colour (0x00BBGGRR) is stored as, and back. Bits
    // dropped going down are rebuilt from the high bits coming back, so
    // white stays white. At 8 bits: the nearest of the first 256 palette
    // entries, and back the entry's colour (black for an index the palette
    // does not reach).
    uint32_t deviceValue(uint32_t colorref) const;
    uint32_t colorOf(uint32_t deviceValue) const;
    // One pixel; outside the bitmap pixel() gives CLR_INVALID and setPixel()
    // does nothing.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t colorref);
    void fill(uint32_t colorref);

    // The picture as 32-bit RGB (0xffRRGGBB); at 32 bits it shares the bytes
    // (read-only; the fourth byte is whatever the bitmap holds there).
    QImage toQImage() const;
    // A picture brought into a format: colours reduced to the format's
    // precision, at 8 bits to the nearest palette entry; alpha is ignored.
    // At 32 bits an RGB32 or ARGB32 image is copied byte for byte, its fourth
    // byte included; other images are converted and get a fourth byte of 0.
    static DeviceBitmap fromQImage(const QImage& image, PixelFormat format,
                                   const LogicalPalette& palette = {});

    // Draws with a QPainter: at 32 bits straight onto the bytes, at other
    // depths on a 32-bit copy whose changed pixels are brought back into the
    // format (untouched pixels keep their device values). An empty bitmap
    // does not call draw.
    void paint(const std::function<void(QPainter&)>& draw);

    friend bool operator==(const DeviceBitmap& a, const DeviceBitmap& b);

private:
    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format;
    int m_bytesPerRow = 0;
    QByteArray m_bits;
    LogicalPalette m_palette;
    bool m_hasAlpha = false;
};

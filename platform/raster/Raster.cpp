#include "Raster.h"

#include "ClippedRect.h"
#include "ColorEncoder.h"
#include "PixelBytes.h"

#include <algorithm>
#include <cstring>

namespace Raster {

bool BitBlt(DeviceBitmap& dst, int x, int y, int w, int h, const DeviceBitmap& src, int sx, int sy,
            uint32_t rop)
{
    if (rop != SRCCOPY || w <= 0 || h <= 0)
        return false;
    // A second handle on the source bytes: when dst is src (or shares its
    // bytes) the first write detaches dst, and the copy reads the original,
    // so overlapping copies within one bitmap come out right.
    const DeviceBitmap source = src;
    const ClippedRect target = ClippedRect::onBitmap(x, y, w, h, dst.width(), dst.height());
    if (target.isEmpty())
        return true;
    const int64_t left = int64_t(sx) + target.skipX;
    const int64_t top = int64_t(sy) + target.skipY;
    if (left < 0 || top < 0 || left + target.width > source.width()
        || top + target.height > source.height())
        return false;

    if (source.format() == dst.format()) {
        // Same device format (at 8 bits the indices are copied as they are).
        const int bytesPerPixel = dst.format().bytesPerPixel();
        const size_t segment = size_t(target.width) * bytesPerPixel;
        for (int row = 0; row < target.height; ++row) {
            std::memcpy(dst.scanLine(target.y + row) + size_t(target.x) * bytesPerPixel,
                        source.scanLine(int(top) + row) + size_t(left) * bytesPerPixel, segment);
        }
        return true;
    }

    ColorEncoder encoder(dst);
    const int srcBits = source.bitsPerPixel();
    const int dstBits = dst.bitsPerPixel();
    for (int row = 0; row < target.height; ++row) {
        const uint8_t* in = source.scanLine(int(top) + row);
        uint8_t* out = dst.scanLine(target.y + row);
        for (int column = 0; column < target.width; ++column) {
            const uint32_t color
                = source.colorOf(PixelBytes::load(in, int(left) + column, srcBits));
            PixelBytes::store(out, target.x + column, dstBits, encoder.deviceValue(color));
        }
    }
    return true;
}

bool PatBlt(DeviceBitmap& dst, int x, int y, int w, int h, uint32_t colorref, uint32_t rop)
{
    if (rop != PATCOPY || w <= 0 || h <= 0)
        return false;
    const ClippedRect target = ClippedRect::onBitmap(x, y, w, h, dst.width(), dst.height());
    if (target.isEmpty())
        return true;
    const uint32_t value = dst.deviceValue(colorref);
    const int bits = dst.bitsPerPixel();
    for (int row = 0; row < target.height; ++row) {
        uint8_t* out = dst.scanLine(target.y + row);
        for (int column = 0; column < target.width; ++column)
            PixelBytes::store(out, target.x + column, bits, value);
    }
    return true;
}

uint32_t packBlendFunction(const BLENDFUNCTION& blend)
{
    return uint32_t(blend.BlendOp) | uint32_t(blend.BlendFlags) << 8
        | uint32_t(blend.SourceConstantAlpha) << 16 | uint32_t(blend.AlphaFormat) << 24;
}

BITMAP GetObject(const DeviceBitmap& bitmap)
{
    BITMAP record;
    record.bmWidth = bitmap.width();
    record.bmHeight = bitmap.height();
    record.bmWidthBytes = bitmap.bytesPerRow();
    record.bmBitsPixel = uint16_t(bitmap.bitsPerPixel());
    return record;
}

long GetBitmapBits(const DeviceBitmap& bitmap, long count, void* bits)
{
    if (count <= 0 || !bits || bitmap.isNull())
        return 0;
    const long copied = long(std::min<qsizetype>(count, bitmap.bytes().size()));
    std::memcpy(bits, bitmap.bytes().constData(), size_t(copied));
    return copied;
}

long SetBitmapBits(DeviceBitmap& bitmap, long count, const void* bits)
{
    if (count <= 0 || !bits || bitmap.isNull())
        return 0;
    const long copied = long(std::min<qsizetype>(count, bitmap.bytes().size()));
    std::memcpy(bitmap.scanLine(0), bits, size_t(copied));
    // Row padding holds no pixel; keep it 0 whatever the caller's buffer had
    // there, so equal pictures stay equal byte for byte. Likewise the unused
    // fourth byte of a 32-bit pixel stays 255 (see PixelBytes).
    if (bitmap.bitsPerPixel() == 32 && !bitmap.hasAlpha())
        for (int y = 0; y < bitmap.height(); ++y) {
            uint8_t* row = bitmap.scanLine(y);
            for (int x = 0; x < bitmap.width(); ++x)
                row[4 * x + 3] = 0xFF;
        }
    const int used = bitmap.width() * bitmap.format().bytesPerPixel();
    if (used < bitmap.bytesPerRow()) {
        for (int y = 0; y < bitmap.height(); ++y)
            std::memset(bitmap.scanLine(y) + used, 0, size_t(bitmap.bytesPerRow() - used));
    }
    return copied;
}

} // namespace Raster

/*
 * Copies a FreeImage bitmap into a QImage. Pixel types other than a plain bitmap are first
 * converted to 8 bits a channel, then everything is converted to 32 bits. Size, depth and pitch
 * are checked, and the rows are copied in reverse order. Any failed check or conversion gives a
 * null image.
 */
#include "FreeImageBitmap.h"

#include <cstring>

// FreeImage's 32-bit rows are blue, green, red, alpha: ARGB32 on this byte order.
static_assert(FREEIMAGE_COLORORDER == FREEIMAGE_COLORORDER_BGR && Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

namespace {

bool hasSize(FIBITMAP* bitmap, QSize size)
{
    return qint64(FreeImage_GetWidth(bitmap)) == size.width()
        && qint64(FreeImage_GetHeight(bitmap)) == size.height();
}

} // namespace

QImage imageFromFreeImage(FIBITMAP* bitmap, QSize expected)
{
    if (!bitmap || expected.isEmpty() || !hasSize(bitmap, expected) || !FreeImage_HasPixels(bitmap))
        return {};
    FreeImageBitmap standard; // 16-bit, float and other pixel types brought to 8 bits a channel
    if (FreeImage_GetImageType(bitmap) != FIT_BITMAP) {
        standard.reset(FreeImage_ConvertToType(bitmap, FIT_BITMAP, TRUE));
        if (!standard)
            return {};
        bitmap = standard.get();
    }
    // Alpha is decided from the source bitmap, because after the conversion below every bitmap is
    // 32 bits a pixel.
    const bool alpha = FreeImage_IsTransparent(bitmap) || FreeImage_GetBPP(bitmap) == 32;
    const FreeImageBitmap rgba(FreeImage_ConvertTo32Bits(bitmap));
    const int width = expected.width();
    const int height = expected.height();
    // A pitch of at least width * 4 keeps each row's memcpy inside FreeImage's row.
    if (!rgba || FreeImage_GetBPP(rgba.get()) != 32 || !hasSize(rgba.get(), expected)
        || qint64(FreeImage_GetPitch(rgba.get())) < qint64(width) * 4)
        return {};
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps rows bottom-up.
        const BYTE* row = FreeImage_GetScanLine(rgba.get(), height - 1 - y);
        if (!row)
            return {};
        std::memcpy(image.scanLine(y), row, size_t(width) * 4);
    }
    return image;
}

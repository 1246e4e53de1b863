/*
 * Saves one image as BMP, JPEG, TIFF or PNG in three steps. The QImage pixels become a FreeImage
 * bitmap, FreeImage encodes that into a memory stream, and the encoded bytes go through a PartFile
 * that is committed only after the write succeeds. Both FreeImage handles are held by unique_ptr
 * with their own deleters, so every early return releases them.
 */
#include "StillEncoder.h"

#include "FailureStatus.h"
#include "Image.h"
#include "PartFile.h"

#include <FreeImage.h>

#include <cstring>
#include <memory>

namespace gdiplus {

namespace {

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
struct MemoryDeleter {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};

FREE_IMAGE_FORMAT freeImageFormat(EncoderFormat format)
{
    switch (format) {
    case EncoderFormat::Bmp:
        return FIF_BMP;
    case EncoderFormat::Jpeg:
        return FIF_JPEG;
    case EncoderFormat::Tiff:
        return FIF_TIFF;
    case EncoderFormat::Png:
        return FIF_PNG;
    default:
        return FIF_UNKNOWN;
    }
}

// The pixels as a FreeImage bitmap: 32 bits with alpha, else 24 bits.
std::unique_ptr<FIBITMAP, BitmapDeleter> toFreeImage(const QImage& pixels, bool keepAlpha)
{
    // keepAlpha is false for JPEG; an image without an alpha channel also takes the 24-bit path.
    const bool alpha = keepAlpha && pixels.hasAlphaChannel();
    // Over black when the alpha goes: premultiplied colour is exactly that.
    const QImage source = pixels.convertToFormat(
        alpha ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return nullptr;
    const int width = source.width();
    const int height = source.height();
    std::unique_ptr<FIBITMAP, BitmapDeleter> bitmap(FreeImage_Allocate(
        width, height, alpha ? 32 : 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK));
    if (!bitmap)
        return nullptr;
    // FreeImage rows run bottom-up, pixels B, G, R(, A) as QImage's 32-bit ones.
    for (int y = 0; y < height; ++y) {
        const uchar* from = source.constScanLine(y);
        BYTE* to = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
        if (alpha) {
            std::memcpy(to, from, size_t(width) * 4);
            continue;
        }
        // The fourth byte is dropped; because the source is premultiplied, pure red at alpha 128
        // is written as red 128, which is red over black.
        for (int x = 0; x < width; ++x) {
            to[3 * x] = from[4 * x];
            to[3 * x + 1] = from[4 * x + 1];
            to[3 * x + 2] = from[4 * x + 2];
        }
    }
    return bitmap;
}

} // namespace

Status saveStill(const Image& image, EncoderFormat format, const QString& path)
{
    const FREE_IMAGE_FORMAT fif = freeImageFormat(format);
    if (fif == FIF_UNKNOWN)
        return InvalidParameter;
    // OutOfMemory covers both a failed Qt conversion and a failed FreeImage allocation.
    const auto bitmap = toFreeImage(image.pixels, format != EncoderFormat::Jpeg);
    if (!bitmap)
        return OutOfMemory;
    std::unique_ptr<FIMEMORY, MemoryDeleter> memory(FreeImage_OpenMemory());
    BYTE* data = nullptr;
    DWORD size = 0;
    // The encoded bytes stay owned by the memory stream, so data is read only while memory is
    // still alive.
    if (!memory || !FreeImage_SaveToMemory(fif, bitmap.get(), memory.get(), 0)
        || !FreeImage_AcquireMemory(memory.get(), &data, &size) || !data || size == 0)
        return GenericError;

    MaybeFailure failure;
    std::unique_ptr<PartFile> file = PartFile::open(path, failure);
    if (!file)
        return statusOf(*failure);
    // Each later step runs only while no failure is recorded, so commit is reached only after a
    // complete write.
    if (!failure)
        failure = file->write(reinterpret_cast<const char*>(data), int64_t(size));
    if (!failure)
        failure = file->commit();
    return failure ? statusOf(*failure) : Success;
}

} // namespace gdiplus

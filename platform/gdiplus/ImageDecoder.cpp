#include "ImageDecoder.h"

#include "PixelFormats.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <mutex>

// Interim decoder over FreeImage until the program's own decoding module is
// in place: the header is read first and checked against the budget, and a
// decode FreeImage had to complain about counts as damaged.
namespace gdiplus {

namespace {

constexpr qint64 kMaxPixels = qint64(1) << 28;
constexpr qint64 kMaxBytes = qint64(1) << 30;

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
struct MemoryDeleter {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// FreeImage reports damage (libjpeg's "premature end", libpng's errors) as
// messages only; they are counted around one load at a time.
std::mutex& loadMutex()
{
    static std::mutex mutex;
    return mutex;
}
int& complaints()
{
    static int count = 0;
    return count;
}
void countComplaint(FREE_IMAGE_FORMAT, const char*) { ++complaints(); }

uint32_t littleEndian(const QByteArray& bytes, int at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

// An uncompressed BMP holds all its rows; FreeImage would read a short one
// as black rows without a word.
bool bmpEndsEarly(const QByteArray& bytes)
{
    if (bytes.size() < 34)
        return true;
    const qint64 offset = littleEndian(bytes, 10, 4);
    const qint64 width = int32_t(littleEndian(bytes, 18, 4));
    const qint64 height = qAbs(qint64(int32_t(littleEndian(bytes, 22, 4))));
    const qint64 bits = littleEndian(bytes, 28, 2);
    const uint32_t compression = littleEndian(bytes, 30, 4);
    if (compression != 0 && compression != 3)
        return false; // run-length data: FreeImage itself stops at its end
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return bytes.size() < offset + rowBytes * height;
}

int32_t pixelFormatOf(FIBITMAP* bitmap)
{
    const unsigned bits = FreeImage_GetBPP(bitmap);
    if (FreeImage_GetImageType(bitmap) != FIT_BITMAP)
        return bits >= 64 ? pixelformat::Argb64 : bits == 48 ? pixelformat::Rgb48 : pixelformat::Grey16;
    if (bits == 1)
        return pixelformat::Indexed1;
    if (bits == 4)
        return pixelformat::Indexed4;
    if (bits == 8)
        return pixelformat::Indexed8;
    if (bits == 32)
        return FreeImage_IsTransparent(bitmap) ? pixelformat::Argb32 : pixelformat::Rgb32;
    return FreeImage_IsTransparent(bitmap) ? pixelformat::Argb32 : pixelformat::Rgb24;
}

} // namespace

Status decodePictureFile(const QString& path, DecodedPicture& picture)
{
    picture = DecodedPicture();
    const QFileInfo info(path);
    if (!info.exists())
        return FileNotFound;
    if (!info.isFile())
        return InvalidParameter;
    if (info.size() > kMaxBytes)
        return OutOfMemory;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return AccessDenied;
    QByteArray bytes = file.readAll();
    if (bytes.size() != info.size())
        return Win32Error;

    std::unique_ptr<FIMEMORY, MemoryDeleter> memory(
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), DWORD(bytes.size())));
    if (!memory)
        return OutOfMemory;
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory.get(), 0);
    if (format != FIF_JPEG && format != FIF_BMP && format != FIF_PNG && format != FIF_GIF
        && format != FIF_TIFF)
        return UnknownImageFormat;
    if (format == FIF_BMP && bmpEndsEarly(bytes))
        return GenericError;

    const std::lock_guard lock(loadMutex());
    FreeImage_SetOutputMessage(countComplaint);
    complaints() = 0;
    if (FreeImage_FIFSupportsNoPixels(format)) {
        FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
        const Bitmap header(FreeImage_LoadFromMemory(format, memory.get(), FIF_LOAD_NOPIXELS));
        if (!header)
            return GenericError;
        const qint64 pixels = qint64(FreeImage_GetWidth(header.get())) * FreeImage_GetHeight(header.get());
        // The decoded bitmap, its 32-bit copy and ours: three times four bytes.
        if (pixels <= 0 || pixels > kMaxPixels || bytes.size() + pixels * 12 > kMaxBytes)
            return OutOfMemory;
    }
    FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
    const Bitmap loaded(FreeImage_LoadFromMemory(format, memory.get(),
                                                 format == FIF_JPEG ? JPEG_ACCURATE : 0));
    if (!loaded || complaints() > 0)
        return GenericError;
    const int width = int(FreeImage_GetWidth(loaded.get()));
    const int height = int(FreeImage_GetHeight(loaded.get()));
    if (qint64(width) * height > kMaxPixels || width < 1 || height < 1)
        return OutOfMemory;
    const int32_t pixelFormat = pixelFormatOf(loaded.get());
    const Bitmap rgba(FreeImage_ConvertTo32Bits(loaded.get()));
    if (!rgba)
        return OutOfMemory;
    const bool alpha = pixelformat::hasAlpha(pixelFormat);
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return OutOfMemory;
    // FreeImage keeps rows bottom-up in B, G, R, A order: QImage's 32-bit pixels.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), FreeImage_GetScanLine(rgba.get(), height - 1 - y),
                    size_t(width) * 4);
    picture.pixels = std::move(image);
    picture.pixelFormat = pixelFormat;
    return Success;
}

} // namespace gdiplus

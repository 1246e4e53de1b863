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
    if (width <= 0 || height == 0 || bits == 0 || offset > bytes.size())
        return true;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4; // below 2^37
    return (bytes.size() - offset) / height < rowBytes;
}

// FreeImage cannot read a GIF's header alone: the size of its first image
// comes from the image descriptor, found past the colour table and any
// extensions. {0, 0} when the data ends first.
QSize gifFirstImageSize(const QByteArray& bytes)
{
    qsizetype at = 13;
    if (bytes.size() < at)
        return {};
    if (uint8_t(bytes[10]) & 0x80)
        at += 3 * (qsizetype(2) << (uint8_t(bytes[10]) & 7));
    while (at < bytes.size()) {
        const uint8_t introducer = uint8_t(bytes[at]);
        if (introducer == 0x2C) {
            if (at + 9 > bytes.size())
                return {};
            return QSize(int(littleEndian(bytes, int(at + 5), 2)), int(littleEndian(bytes, int(at + 7), 2)));
        }
        if (introducer != 0x21)
            return {};
        at += 2; // introducer, label
        while (at < bytes.size() && bytes[at] != 0)
            at += 1 + uint8_t(bytes[at]);
        ++at; // the terminating empty sub-block
    }
    return {};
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

Status decodePictureFile(const QString& path, DecodedImage& picture)
{
    picture = DecodedImage();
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
    qint64 declaredWidth = 0;
    qint64 declaredHeight = 0;
    if (format == FIF_GIF) {
        const QSize first = gifFirstImageSize(bytes);
        declaredWidth = first.width();
        declaredHeight = first.height();
    } else {
        FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
        const Bitmap header(FreeImage_LoadFromMemory(format, memory.get(), FIF_LOAD_NOPIXELS));
        if (header) {
            declaredWidth = FreeImage_GetWidth(header.get());
            declaredHeight = FreeImage_GetHeight(header.get());
        }
    }
    if (declaredWidth <= 0 || declaredHeight <= 0)
        return GenericError;
    // The decoded bitmap, its 32-bit copy and ours: three times four bytes.
    const qint64 pixels = declaredWidth * declaredHeight; // each below 2^32
    if (pixels > kMaxPixels || bytes.size() + pixels * 12 > kMaxBytes)
        return OutOfMemory;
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

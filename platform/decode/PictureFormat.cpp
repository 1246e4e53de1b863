/*
 * Tests leading signature bytes in a fixed order. BMP is tried last, and it also needs a known
 * info-header size at offset 14.
 */
#include "PictureFormat.h"

#include "ByteView.h"

namespace {

bool isBmp(const ByteView& bytes)
{
    if (!bytes.startsWith("BM") || !bytes.has(14, 4))
        return false;
    // "BM" alone is too weak: the info header's size must be one of the known ones.
    switch (bytes.le32(14)) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        return true;
    default:
        return false;
    }
}

} // namespace

PictureFormat sniffPictureFormat(const QByteArray& data)
{
    const ByteView bytes(data);
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return PictureFormat::Gif;
    // The explicit length keeps the zero byte inside each TIFF signature, where a plain C string
    // would end.
    if (bytes.startsWith(QByteArrayView("II*\0", 4))
        || bytes.startsWith(QByteArrayView("MM\0*", 4)))
        return PictureFormat::Tiff;
    if (isBmp(bytes))
        return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}

/*
 * Checks a BMP's headers before decoding: the declared size and the bytes a four-byte-per-pixel
 * decode needs, the bit depth and pixel offset, and for uncompressed data whether every row is
 * present. Problems are recorded as damage in the returned header, not thrown.
 */
#include "BmpProbe.h"

#include "ByteView.h"
#include "DecodeFailure.h"

namespace {

constexpr qint64 kFileHeader = 14;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

} // namespace

PictureHeader probeBmp(const QByteArray& data)
{
    const ByteView bytes(data);
    PictureHeader header;
    const qint64 infoSize = bytes.le32(kFileHeader);
    const bool core = infoSize == 12; // the oldest header: 16-bit sizes, no compression
    // The size reads 0 past the end, so a file too short for it still fails here, asking for 40
    // bytes.
    if (!bytes.has(kFileHeader, core ? 12 : 40)) {
        header.damage = DecodeFailure::endsEarly();
        return header;
    }
    const qint64 pixelsAt = bytes.le32(10);
    qint64 width, height;
    quint16 bitsPerPixel;
    quint32 compression = Rgb;
    if (core) {
        width = bytes.le16(18);
        height = bytes.le16(20);
        bitsPerPixel = bytes.le16(24);
    } else {
        width = qint32(bytes.le32(18));
        height = qint32(bytes.le32(22)); // negative: rows stored top-down
        bitsPerPixel = bytes.le16(28);
        compression = bytes.le32(30);
    }
    if (width <= 0 || height == 0) {
        header.damage = DecodeFailure::badHeader();
        return header;
    }
    header.width = width;
    header.height = height < 0 ? -height : height;
    header.decodeBytes = saturatingProduct(saturatingProduct(header.width, header.height), 4);

    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        header.damage = DecodeFailure::badHeader();
        return header;
    }
    if (pixelsAt < kFileHeader + infoSize) {
        header.damage = DecodeFailure::badHeader();
        return header;
    }
    if (compression == Rgb || compression == BitFields || compression == AlphaBitFields) {
        // Rows are padded to 32 bits: 10 pixels at 24 bits make 240 bits, stored in 32 bytes.
        const qint64 rowBytes = (header.width * bitsPerPixel + 31) / 32 * 4;
        const qint64 pixelBytes = bytes.size() - pixelsAt;
        // Dividing instead of multiplying keeps hostile sizes from overflowing: 100 rows of 32
        // bytes with 3199 bytes left gives 99 whole rows, so the file ends early.
        if (pixelBytes < 0 || header.height > pixelBytes / rowBytes)
            header.damage = DecodeFailure::endsEarly();
    }
    // Run-length data has no size to check beforehand; Qt's reader fails on a
    // run that goes past the end.
    return header;
}

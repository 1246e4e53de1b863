/*
 * Reads a PNG's width, height and bit depth from the IHDR chunk, which must follow the signature
 * directly. It estimates the decode memory from these, so size and damage are known before any
 * pixel is read.
 */
#include "PngProbe.h"

#include "ByteView.h"
#include "DecodeFailure.h"

PictureHeader probePng(const QByteArray& data)
{
    const ByteView bytes(data);
    PictureHeader header;
    // Signature (8), then the IHDR chunk: length, type, 13 bytes of fields.
    if (!bytes.has(0, 8 + 8 + 13)) {
        header.damage = DecodeFailure::endsEarly();
        return header;
    }
    if (bytes.be32(8) != 13 || bytes.be32(12) != 0x49484452 /* IHDR */) {
        header.damage = DecodeFailure::badHeader();
        return header;
    }
    const qint64 width = bytes.be32(16);
    const qint64 height = bytes.be32(20);
    // The fields are read into 64 bits, so values above 0x7FFFFFFF can be caught here and refused.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        header.damage = DecodeFailure::badHeader();
        return header;
    }
    header.width = width;
    header.height = height;
    // Qt keeps 16-bit channels: 8 bytes a pixel.
    const int bitDepth = bytes.u8(24);
    // For example, 1000x1000 at 16 bits a channel gives 8,000,000 bytes, and at any other depth
    // 4,000,000.
    header.decodeBytes
        = saturatingProduct(saturatingProduct(width, height), bitDepth == 16 ? 8 : 4);
    return header;
}

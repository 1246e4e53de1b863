#include "GifProbe.h"

#include "ByteView.h"
#include "DecodeFailure.h"

#include <algorithm>

namespace {

constexpr quint8 kExtension = 0x21;
constexpr quint8 kImage = 0x2C;
constexpr quint8 kTrailer = 0x3B;

qint64 colourTableBytes(quint8 packed) { return (packed & 0x80) ? 3 << ((packed & 7) + 1) : 0; }

// Skips a chain of data sub-blocks (a length byte, then that many bytes,
// ended by a zero length). Gives the offset after it, or -1 when the file
// ends first.
qint64 skipSubBlocks(const ByteView& bytes, qint64 at)
{
    while (bytes.has(at, 1)) {
        const quint8 length = bytes.u8(at);
        at += 1;
        if (length == 0)
            return at;
        at += length;
    }
    return -1;
}

} // namespace

PictureHeader probeGif(const QByteArray& data)
{
    const ByteView bytes(data);
    PictureHeader header;
    // Signature (6), logical screen descriptor (7).
    if (!bytes.has(0, 13)) {
        header.damage = DecodeFailure::endsEarly();
        return header;
    }
    const qint64 screenWidth = bytes.le16(6);
    const qint64 screenHeight = bytes.le16(8);
    qint64 at = 13 + colourTableBytes(bytes.u8(10));
    for (;;) {
        if (!bytes.has(at, 1)) {
            header.damage = DecodeFailure::endsEarly();
            return header;
        }
        const quint8 block = bytes.u8(at);
        if (block == kExtension) {
            at = skipSubBlocks(bytes, at + 2);
            if (at < 0) {
                header.damage = DecodeFailure::endsEarly();
                return header;
            }
        } else if (block == kImage) {
            // Left, top, width, height, flags; then the local colour table,
            // the LZW code size and the frame's data sub-blocks.
            if (!bytes.has(at, 10)) {
                header.damage = DecodeFailure::endsEarly();
                return header;
            }
            const qint64 right = bytes.le16(at + 1) + qint64(bytes.le16(at + 5));
            const qint64 bottom = bytes.le16(at + 3) + qint64(bytes.le16(at + 7));
            // Qt grows the picture to hold a frame larger than the screen.
            header.width = std::max(screenWidth, right);
            header.height = std::max(screenHeight, bottom);
            // The picture, and the copy Qt keeps to dispose of the frame.
            header.decodeBytes
                = saturatingProduct(saturatingProduct(header.width, header.height), 8);
            at += 10 + colourTableBytes(bytes.u8(at + 9)) + 1;
            if (skipSubBlocks(bytes, at) < 0)
                header.damage = DecodeFailure::endsEarly();
            return header;
        } else if (block == kTrailer) {
            header.damage = DecodeFailure::noPicture();
            return header;
        } else {
            header.damage = DecodeFailure::badHeader();
            return header;
        }
    }
}

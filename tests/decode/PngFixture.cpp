/*
 * Writes PNGs through Qt and rewrites them at byte level, recomputing the CRC-32 of each chunk it
 * touches so the change passes checksum checks.
 */
#include "PngFixture.h"

#include <QBuffer>
#include <QtEndian>

#include <stdexcept>

namespace {

quint32 crc32(const char* data, qsizetype size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= uchar(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

} // namespace

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png"))
        throw std::runtime_error("PNG not written");
    return bytes;
}

QByteArray withPngSize(QByteArray png, quint32 width, quint32 height)
{
    // Signature (8), IHDR length (4), "IHDR", width, height, ..., CRC at 29.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The CRC covers the chunk type and the 13 IHDR data bytes: 17 bytes from offset 12.
    qToBigEndian(crc32(png.constData() + 12, 4 + 13), png.data() + 29);
    return png;
}

QByteArray withPngChecksumsMended(QByteArray png)
{
    // Signature, then chunks: length, type, data, CRC over type and data.
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        // A chunk that claims more bytes than remain stops the walk and leaves the rest untouched.
        if (length > quint64(png.size() - at - 12))
            break;
        qToBigEndian(
            crc32(png.constData() + at + 4, 4 + qsizetype(length)), png.data() + at + 8 + length);
        at += 12 + qsizetype(length);
    }
    return png;
}

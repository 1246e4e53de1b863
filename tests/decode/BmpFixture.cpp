/*
 * Builds BMP bytes for decode tests: encodeBmp writes a real file through Qt's writer, while
 * bmpWithSize writes only the headers, so a test can declare any size over any amount of data.
 */
#include "BmpFixture.h"

#include <QBuffer>
#include <QtEndian>

#include <stdexcept>

QByteArray encodeBmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "bmp"))
        throw std::runtime_error("BMP not written");
    return bytes;
}

QByteArray bmpWithSize(qint32 width, qint32 height, quint16 bitsPerPixel, qsizetype pixelBytes)
{
    // The pixel bytes follow the 54-byte header. Every field not set below, including the
    // compression field at offset 30, stays zero.
    QByteArray bytes(54 + pixelBytes, '\0');
    char* h = bytes.data();
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), h + 2);
    qToLittleEndian<quint32>(54, h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(width, h + 18);
    qToLittleEndian<qint32>(height, h + 22);
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(bitsPerPixel, h + 28);
    return bytes;
}

/*
 * Builds GIF bytes for decode tests. encodeGif maps each distinct colour to a palette index in an
 * 8-bit FreeImage bitmap and has FreeImage save it to memory. gifWithSize writes a minimal GIF by
 * hand, with the screen and the single frame declaring the requested size.
 */
#include "GifFixture.h"

#include <FreeImage.h>

#include <QHash>
#include <QtEndian>

#include <stdexcept>

QByteArray encodeGif(const QImage& image)
{
    FIBITMAP* bitmap = FreeImage_Allocate(image.width(), image.height(), 8);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    QHash<QRgb, int> index;
    for (int y = 0; y < image.height(); ++y) {
        // FreeImage stores rows bottom-up, so image row y goes to scanline height - 1 - y.
        BYTE* row = FreeImage_GetScanLine(bitmap, image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to 255, so colours that differ only in alpha share one palette
            // entry.
            const QRgb colour = image.pixel(x, y) | 0xFF000000u;
            if (!index.contains(colour)) {
                // Palette indices must fit in one byte, so the 257th distinct colour throws.
                if (index.size() == 256)
                    throw std::runtime_error("more than 256 colours");
                const int i = int(index.size());
                index.insert(colour, i);
                palette[i].rgbRed = BYTE(qRed(colour));
                palette[i].rgbGreen = BYTE(qGreen(colour));
                palette[i].rgbBlue = BYTE(qBlue(colour));
            }
            row[x] = BYTE(index.value(colour));
        }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    const bool saved = FreeImage_SaveToMemory(FIF_GIF, bitmap, memory, 0);
    BYTE* data = nullptr;
    DWORD size = 0;
    // data belongs to the memory stream, so it is copied into the QByteArray before the stream is
    // closed.
    FreeImage_AcquireMemory(memory, &data, &size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    // The stream and bitmap are already freed before this throws.
    if (!saved)
        throw std::runtime_error("GIF not written");
    return bytes;
}

QByteArray gifWithSize(quint16 width, quint16 height)
{
    QByteArray bytes("GIF89a");
    char field[2];
    // Appends a 16-bit field in little-endian order.
    auto put16 = [&](quint16 value) {
        qToLittleEndian(value, field);
        bytes.append(field, 2);
    };
    put16(width);
    put16(height);
    bytes.append("\x80\x00\x00", 3); // a global table of two colours
    bytes.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    bytes.append('\x2C');
    // The frame sits at 0,0 and repeats the screen's width and height.
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    bytes.append('\x00');
    bytes.append("\x02\x02\x4C\x01\x00", 5); // code size 2, one sub-block, end
    bytes.append('\x3B');
    return bytes;
}

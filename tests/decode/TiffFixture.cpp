/*
 * Writes little-endian TIFF files by hand. TiffWriter.write lays out the header, one directory of
 * eleven entries, the tables that do not fit inside entries, and then the pixels. The other
 * helpers supply the size, strip lengths and pixel bytes. encodeTiffWithFreeImage instead has
 * FreeImage write an LZW file with its own layout.
 */
#include "TiffFixture.h"

#include <FreeImage.h>

#include <QtEndian>

#include <stdexcept>
#include <vector>

namespace {

struct Entry {
    quint16 tag;
    quint16 type; // 3 SHORT, 4 LONG
    quint32 count;
    quint32 value; // the value itself, or where the values are
};

class TiffWriter {
public:
    void put16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_bytes.append(b, 2);
    }
    void put32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_bytes.append(b, 4);
    }
    // Header, one directory, then the strip tables and the pixels.
    QByteArray write(quint32 width, quint32 height, quint16 compression,
        const std::vector<quint32>& stripLengths, const QByteArray& pixels, quint32 rowsPerStrip,
        quint16 samples = 3, quint16 bits = 8)
    {
        const quint32 strips = quint32(stripLengths.size());
        const int entryCount = 11;
        // The size is 8 header bytes, a 2-byte entry count, 12 bytes per entry and a 4-byte
        // next-directory offset: 146 bytes. entryCount must match the entries below, or every
        // later offset is wrong.
        const quint32 directoryEnd = 8 + 2 + 12 * entryCount + 4;
        // Two bit counts fit in the directory; more go after it.
        const bool bitsTable = samples > 2;
        const quint32 bitsAt = directoryEnd;
        // One strip's offset and length fit in the directory; more need tables.
        const bool tables = strips > 1;
        // Example for 3 samples and 2 strips: bits at 146, offsets at 152, lengths at 160, pixels
        // at 168. With one strip, offsets, lengths and pixels all sit at 152.
        const quint32 offsetsAt = bitsAt + (bitsTable ? 2 * samples : 0);
        const quint32 lengthsAt = offsetsAt + (tables ? 4 * strips : 0);
        const quint32 pixelsAt = lengthsAt + (tables ? 4 * strips : 0);
        // Entries stay in ascending tag order, as TIFF requires of a directory.
        const std::vector<Entry> entries = {
            { 256, 4, 1, width },
            { 257, 4, 1, height },
            { 258, 3, samples, bitsTable ? bitsAt : quint32(bits) | quint32(bits) << 16 },
            { 259, 3, 1, compression },
            { 262, 3, 1, samples >= 3 ? 2u : 1u }, // RGB, or grey
            { 273, 4, strips, tables ? offsetsAt : pixelsAt },
            { 277, 3, 1, samples },
            { 278, 4, 1, rowsPerStrip },
            { 279, 4, strips, tables ? lengthsAt : stripLengths[0] },
            { 284, 3, 1, 1 }, // chunky
            { 296, 3, 1, 1 },
        };
        m_bytes = QByteArray("II*\0", 4);
        put32(8);
        put16(quint16(entries.size()));
        for (const Entry& e : entries) {
            put16(e.tag);
            put16(e.type);
            put32(e.count);
            // Up to two SHORT values sit inside the 4-byte field, the first in its low half. With
            // one sample, the packed bit count also fills the unused half.
            if (e.type == 3 && e.count <= 2) {
                put16(quint16(e.value));
                put16(quint16(e.value >> 16));
            } else {
                put32(e.value);
            }
        }
        put32(0);
        if (bitsTable)
            for (int i = 0; i < samples; ++i)
                put16(bits);
        if (tables) {
            // Strip offsets are running sums of the lengths, starting at pixelsAt, so pixels must
            // hold the strips back to back in that order.
            quint32 at = pixelsAt;
            for (quint32 length : stripLengths) {
                put32(at);
                at += length;
            }
            for (quint32 length : stripLengths)
                put32(length);
        }
        m_bytes.append(pixels);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

} // namespace

QByteArray encodeTiff(const QImage& image, int rowsPerStrip)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    std::vector<quint32> lengths;
    for (int y = 0; y < rgb.height(); y += rowsPerStrip)
        lengths.push_back(quint32(std::min(rowsPerStrip, rgb.height() - y) * rgb.width() * 3));
    return TiffWriter().write(
        quint32(rgb.width()), quint32(rgb.height()), 1, lengths, pixels, quint32(rowsPerStrip));
}

QByteArray tiffWithSize(quint32 width, quint32 height, qsizetype pixelBytes, quint16 compression)
{
    QByteArray pixels(pixelBytes, '\0');
    for (qsizetype i = 0; i < pixelBytes; ++i)
        pixels[i] = char(i * 131 + 7);
    // Declares every row in one strip, whatever is really there.
    const quint64 declared = quint64(width) * height * 3;
    // Uncompressed, the strip claims every declared row, capped at the largest 32-bit value;
    // 100000 x 100000 x 3 = 3e10 becomes 4294967295. Compressed, it claims only the bytes present.
    const quint32 length = compression == 1 ? quint32(std::min<quint64>(declared, 0xFFFFFFFFu))
                                            : quint32(pixelBytes);
    return TiffWriter().write(width, height, compression, { length }, pixels, height);
}

QByteArray encodeTiffWithFreeImage(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    FIBITMAP* bitmap = FreeImage_Allocate(rgb.width(), rgb.height(), 24);
    for (int y = 0; y < rgb.height(); ++y) {
        // FreeImage stores rows bottom-up, hence the flipped row index; the FI_RGBA_* constants
        // give its channel order.
        BYTE* row = FreeImage_GetScanLine(bitmap, rgb.height() - 1 - y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            row[3 * x + FI_RGBA_RED] = BYTE(qRed(c));
            row[3 * x + FI_RGBA_GREEN] = BYTE(qGreen(c));
            row[3 * x + FI_RGBA_BLUE] = BYTE(qBlue(c));
        }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    const bool saved = FreeImage_SaveToMemory(FIF_TIFF, bitmap, memory, TIFF_LZW);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // The bytes are copied out before FreeImage_CloseMemory frees the buffer, and the bitmap is
    // unloaded before any throw.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    if (!saved)
        throw std::runtime_error("TIFF not written");
    return bytes;
}

QByteArray tiffWithLayout(quint16 samples, quint16 bits)
{
    const quint32 side = 16;
    // Rows round up to whole bytes: 1 sample of 1 bit gives 2 bytes per row, 32 in all, while 3
    // samples of 8 bits give 768.
    const quint32 length = (side * samples * bits + 7) / 8 * side;
    return TiffWriter().write(
        side, side, 1, { length }, QByteArray(length, '\x55'), side, samples, bits);
}

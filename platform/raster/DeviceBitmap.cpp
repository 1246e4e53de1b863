/*
 * Implements DeviceBitmap's storage and its colour conversions. The constructor sizes one
 * QByteArray of padded rows, deviceValue and colorOf translate colours to and from each depth, and
 * PixelBytes moves single values in and out of a row. toQImage, fromQImage and paint build on
 * these: at 32 bits they share or copy bytes directly, at other depths they convert pixel by
 * pixel, with a ColorEncoder caching palette matches.
 */
#include "DeviceBitmap.h"

#include "ColorEncoder.h"
#include "ColorRef.h"
#include "NearestColor.h"
#include "PixelBytes.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

// The 32-bit layout (blue, green, red, unused) is QImage::Format_RGB32 only on
// a little-endian host; the shared views below rely on it.
static_assert(std::endian::native == std::endian::little);

namespace {

// Larger bitmaps are refused: QImage views address rows with an int.
constexpr int64_t kMaxBytes = std::numeric_limits<int>::max();

// The most entries an 8-bit index can reach.
constexpr size_t kIndexRange = 256;

QRgb toRgb(uint32_t colorref) { return qRgb(redOf(colorref), greenOf(colorref), blueOf(colorref)); }

uint32_t fromRgb(QRgb rgb) { return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

int expand5(uint32_t v) { return int(v << 3 | v >> 2); }
int expand6(uint32_t v) { return int(v << 2 | v >> 4); }

void releaseSharedBytes(void* bytes) { delete static_cast<QByteArray*>(bytes); }

} // namespace

// With an invalid format every member stays at its default, as in DeviceBitmap(); format and
// palette are set before the size check, so a bitmap refused for its size still reports its
// format.
DeviceBitmap::DeviceBitmap(int width, int height, PixelFormat format, const LogicalPalette& palette)
{
    if (!format.isValid())
        return;
    m_format = format;
    // Only 8-bit bitmaps get a palette; other depths keep an empty one.
    if (format.bitsPerPixel == 8)
        m_palette = palette.empty() ? defaultSystemPalette() : palette;

    const int bytesPerRow = bytesPerRowFor(width, format.bitsPerPixel);
    // Example: width 1001 at 24 bits gives 3004 bytes a row, so 1000 rows need 3,004,000 bytes,
    // far below the int limit.
    if (bytesPerRow <= 0 || height <= 0 || int64_t(bytesPerRow) * height > kMaxBytes)
        return;
    m_width = width;
    m_height = height;
    m_bytesPerRow = bytesPerRow;
    m_bits = QByteArray(qsizetype(bytesPerRow) * height, '\0');
    if (format.bitsPerPixel == 32)
        fill(rgbColor(0, 0, 0)); // black with the unused byte opaque
}

int DeviceBitmap::bytesPerRowFor(int width, int bitsPerPixel)
{
    if (width <= 0)
        return 0;
    int bytesPerPixel = 0;
    switch (bitsPerPixel) {
    case 8:
        bytesPerPixel = 1;
        break;
    // Depth code 15 is stored in two bytes, like 16.
    case 15:
    case 16:
        bytesPerPixel = 2;
        break;
    case 24:
        bytesPerPixel = 3;
        break;
    case 32:
        bytesPerPixel = 4;
        break;
    default:
        return 0;
    }
    // Adding 1 and clearing bit 0 rounds up to even: width 5 at 24 bits is 15 bytes, stored as 16.
    const int64_t bytes = (int64_t(width) * bytesPerPixel + 1) & ~int64_t(1);
    return bytes > std::numeric_limits<int>::max() ? 0 : int(bytes);
}

uint8_t* DeviceBitmap::scanLine(int y)
{
    if (y < 0 || y >= m_height)
        return nullptr;
    // qsizetype keeps y x bytesPerRow from overflowing int; the non-const data() detaches bytes
    // shared with other copies before any write.
    return reinterpret_cast<uint8_t*>(m_bits.data()) + qsizetype(y) * m_bytesPerRow;
}

const uint8_t* DeviceBitmap::scanLine(int y) const
{
    if (y < 0 || y >= m_height)
        return nullptr;
    return reinterpret_cast<const uint8_t*>(m_bits.constData()) + qsizetype(y) * m_bytesPerRow;
}

uint32_t DeviceBitmap::deviceValue(uint32_t colorref) const
{
    const uint32_t red = redOf(colorref);
    const uint32_t green = greenOf(colorref);
    const uint32_t blue = blueOf(colorref);
    switch (m_format.bitsPerPixel) {
    case 8: {
        // The search stops at 256 entries because an 8-bit value cannot index further; a failed
        // search (CLR_INVALID) falls back to index 0.
        const uint32_t index = nearestColorIndex(m_palette.data(),
                                                 std::min(m_palette.size(), kIndexRange), colorref);
        return index == CLR_INVALID ? 0 : index;
    }
    case 16:
        if (m_format.layout16 == Layout16::Rgb555)
            return (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3;
        return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3;
    default:
        return red << 16 | green << 8 | blue;
    }
}

uint32_t DeviceBitmap::colorOf(uint32_t deviceValue) const
{
    switch (m_format.bitsPerPixel) {
    case 8: {
        // Only the low byte is the index; an index past the palette's end reads as black.
        const uint32_t index = deviceValue & 0xFF;
        if (index >= m_palette.size())
            return rgbColor(0, 0, 0);
        const PaletteEntry& entry = m_palette[index];
        return rgbColor(entry.peRed, entry.peGreen, entry.peBlue);
    }
    case 16:
        // expand5 copies the top bits into the low ones: 31 becomes 248 | 7 = 255 and 16 becomes
        // 128 | 4 = 132, so white survives the round trip.
        if (m_format.layout16 == Layout16::Rgb555)
            return rgbColor(expand5(deviceValue >> 10 & 0x1F), expand5(deviceValue >> 5 & 0x1F),
                            expand5(deviceValue & 0x1F));
        return rgbColor(expand5(deviceValue >> 11 & 0x1F), expand6(deviceValue >> 5 & 0x3F),
                        expand5(deviceValue & 0x1F));
    default:
        return rgbColor(int(deviceValue >> 16 & 0xFF), int(deviceValue >> 8 & 0xFF),
                        int(deviceValue & 0xFF));
    }
}

uint32_t DeviceBitmap::pixel(int x, int y) const
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return CLR_INVALID;
    return colorOf(PixelBytes::load(scanLine(y), x, m_format.bitsPerPixel));
}

void DeviceBitmap::setPixel(int x, int y, uint32_t colorref)
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return;
    PixelBytes::store(scanLine(y), x, m_format.bitsPerPixel, deviceValue(colorref));
}

void DeviceBitmap::fill(uint32_t colorref)
{
    if (isNull())
        return;
    const uint32_t value = deviceValue(colorref);
    // The first row is built pixel by pixel and then copied whole into the others, so the colour
    // is converted only once, which at 8 bits means one palette search.
    uint8_t* first = scanLine(0);
    for (int x = 0; x < m_width; ++x)
        PixelBytes::store(first, x, m_format.bitsPerPixel, value);
    for (int y = 1; y < m_height; ++y)
        std::memcpy(scanLine(y), first, size_t(m_bytesPerRow));
}

QImage DeviceBitmap::toQImage() const
{
    if (isNull())
        return {};
    if (m_format.bitsPerPixel == 32) {
        // The image reads our bytes; its own reference keeps them alive (and
        // unchanged: a later write to this bitmap detaches it first).
        auto* shared = new QByteArray(m_bits);
        // releaseSharedBytes deletes the heap QByteArray when the last QImage sharing these bytes
        // lets go.
        return QImage(reinterpret_cast<const uchar*>(shared->constData()), m_width, m_height,
                      m_bytesPerRow, QImage::Format_RGB32, releaseSharedBytes, shared);
    }

    QImage image(m_width, m_height, QImage::Format_RGB32);
    // All 256 indices are turned into colours once, so each pixel is a table lookup; indices past
    // the palette read as black.
    std::array<QRgb, kIndexRange> lookup {};
    if (m_format.bitsPerPixel == 8) {
        for (size_t i = 0; i < lookup.size(); ++i)
            lookup[i] = toRgb(colorOf(uint32_t(i)));
    }
    for (int y = 0; y < m_height; ++y) {
        const uint8_t* in = scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (m_format.bitsPerPixel) {
        case 8:
            for (int x = 0; x < m_width; ++x)
                out[x] = lookup[in[x]];
            break;
        case 24:
            // 24-bit rows are read as blue, green, red triples without going through colorOf.
            for (int x = 0; x < m_width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
            break;
        default:
            for (int x = 0; x < m_width; ++x)
                out[x] = toRgb(colorOf(PixelBytes::load(in, x, m_format.bitsPerPixel)));
            break;
        }
    }
    return image;
}

DeviceBitmap DeviceBitmap::fromQImage(const QImage& image, PixelFormat format,
                                      const LogicalPalette& palette)
{
    // The constructor does the size and format checks; an empty result is returned as it is.
    DeviceBitmap bitmap(image.width(), image.height(), format, palette);
    if (bitmap.isNull())
        return bitmap;

    // Only RGB32 is our layout byte for byte: its fourth byte is always 255.
    const bool direct = image.format() == QImage::Format_RGB32;
    const QImage source = direct ? image : image.convertToFormat(QImage::Format_RGB32);
    const int bitsPerPixel = format.bitsPerPixel;

    // 32-bit rows have no padding, so width x 4 bytes is the whole row.
    if (bitsPerPixel == 32 && direct) {
        // Already our layout.
        for (int y = 0; y < bitmap.m_height; ++y)
            std::memcpy(bitmap.scanLine(y), source.constScanLine(y), size_t(bitmap.m_width) * 4);
        return bitmap;
    }

    // One encoder serves the whole picture, so a repeated colour is matched against the palette
    // once while its slot holds it.
    ColorEncoder encoder(bitmap);
    for (int y = 0; y < bitmap.m_height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uint8_t* out = bitmap.scanLine(y);
        for (int x = 0; x < bitmap.m_width; ++x)
            PixelBytes::store(out, x, bitsPerPixel, encoder.deviceValue(fromRgb(in[x])));
    }
    return bitmap;
}

void DeviceBitmap::paint(const std::function<void(QPainter&)>& draw)
{
    if (isNull())
        return;
    if (m_format.bitsPerPixel == 32) {
        // The QImage wraps this bitmap's own bytes; scanLine(0) detaches them first, so other
        // copies do not see the drawing.
        QImage view(scanLine(0), m_width, m_height, m_bytesPerRow, QImage::Format_RGB32);
        // Bitmaps draw at 96 dots per inch whatever the screen says; callers
        // size fonts for the screen themselves.
        view.setDotsPerMeterX(3780);
        view.setDotsPerMeterY(3780);
        QPainter painter(&view);
        draw(painter);
        return;
    }

    const QImage before = toQImage();
    // canvas is its own copy, so before keeps the undrawn pixels for the comparison below.
    QImage canvas = before.copy();
    canvas.setDotsPerMeterX(3780);
    canvas.setDotsPerMeterY(3780);
    {
        QPainter painter(&canvas);
        draw(painter);
    }
    // Only the pixels the drawing changed are brought back: the others keep
    // their device value even where two palette entries share a colour.
    ColorEncoder encoder(*this);
    for (int y = 0; y < m_height; ++y) {
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* drawn = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        // The row is fetched only on its first changed pixel, so rows the drawing left alone are
        // never detached or written.
        uint8_t* out = nullptr;
        for (int x = 0; x < m_width; ++x) {
            if (drawn[x] == old[x])
                continue;
            if (!out)
                out = scanLine(y);
            PixelBytes::store(out, x, m_format.bitsPerPixel,
                              encoder.deviceValue(fromRgb(drawn[x])));
        }
    }
}

bool operator==(const DeviceBitmap& a, const DeviceBitmap& b)
{
    // The palette is compared only at 8 bits, since other depths do not read it; hasAlpha() takes
    // no part in equality.
    return a.m_format == b.m_format && a.m_width == b.m_width && a.m_height == b.m_height
        && a.m_bits == b.m_bits && (a.m_format.bitsPerPixel != 8 || a.m_palette == b.m_palette);
}

#include "Raster.h"

#include "ClippedRect.h"
#include "ColorEncoder.h"
#include "ColorRef.h"
#include "PixelBytes.h"

#include <algorithm>
#include <vector>

namespace Raster {

namespace {

struct SourcePixel {
    uint32_t red;
    uint32_t green;
    uint32_t blue;
    uint32_t alpha;
};

// One channel of the blend, rounded once to nearest.
struct BlendMath {
    uint32_t constantAlpha;
    bool sourceAlpha; // AlphaFormat AC_SRC_ALPHA

    uint8_t operator()(uint32_t s, uint32_t d, uint32_t a) const
    {
        if (!sourceAlpha)
            return uint8_t((s * constantAlpha + d * (255 - constantAlpha) + 127) / 255);
        // s SCA / 255 + d (255 - a SCA / 255) / 255, all over 255 x 255.
        const uint32_t sum
            = s * constantAlpha * 255 + d * (255 * 255 - a * constantAlpha) + 255 * 255 / 2;
        return uint8_t(std::min<uint32_t>(sum / (255 * 255), 255));
    }
};

// Which source pixel each destination pixel takes (nearest neighbour), and
// where on the destination the blend lands.
struct BlendGeometry {
    ClippedRect target;
    std::vector<int> sourceColumns;
    std::vector<int> sourceRows;
};

// Pixel skip + i of a targetSize span takes the source pixel under its centre.
std::vector<int> nearestSamples(int skip, int count, int sourceStart, int sourceSize,
                                int targetSize)
{
    std::vector<int> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int64_t offset = int64_t(skip) + i;
        samples[size_t(i)]
            = sourceStart + int((2 * offset + 1) * sourceSize / (2 * int64_t(targetSize)));
    }
    return samples;
}

// Sources read at 24 or 32 bits straight from the bytes.
template <int Bytes> struct ByteSource {
    const DeviceBitmap& bitmap;
    bool perPixelAlpha;

    const uint8_t* row(int y) const { return bitmap.scanLine(y); }
    SourcePixel at(const uint8_t* row, int x) const
    {
        const uint8_t* p = row + Bytes * x;
        const uint32_t alpha = Bytes == 4 && perPixelAlpha ? p[3] : 0;
        return {p[2], p[1], p[0], alpha};
    }
};

// Sources at 8 or 16 bits, read through their colours; they carry no alpha.
struct ColorSource {
    const DeviceBitmap& bitmap;

    const uint8_t* row(int y) const { return bitmap.scanLine(y); }
    SourcePixel at(const uint8_t* row, int x) const
    {
        const uint32_t c = bitmap.colorOf(PixelBytes::load(row, x, bitmap.bitsPerPixel()));
        return {uint32_t(redOf(c)), uint32_t(greenOf(c)), uint32_t(blueOf(c)), 0};
    }
};

// Destinations at 24 or 32 bits, blended in place on the bytes; the fourth
// byte at 32 bits is left as it is.
template <int Bytes> struct ByteDestination {
    DeviceBitmap& bitmap;

    uint8_t* row(int y) { return bitmap.scanLine(y); }
    void blend(uint8_t* row, int x, const SourcePixel& s, const BlendMath& math)
    {
        uint8_t* p = row + Bytes * x;
        p[0] = math(s.blue, p[0], s.alpha);
        p[1] = math(s.green, p[1], s.alpha);
        p[2] = math(s.red, p[2], s.alpha);
    }
};

// Destinations at 8 or 16 bits: blended at colour precision, then brought
// back into the format.
struct ColorDestination {
    DeviceBitmap& bitmap;
    ColorEncoder encoder {bitmap};

    uint8_t* row(int y) { return bitmap.scanLine(y); }
    void blend(uint8_t* row, int x, const SourcePixel& s, const BlendMath& math)
    {
        const int bits = bitmap.bitsPerPixel();
        const uint32_t d = bitmap.colorOf(PixelBytes::load(row, x, bits));
        const uint32_t blended = rgbColor(math(s.red, uint32_t(redOf(d)), s.alpha),
                                          math(s.green, uint32_t(greenOf(d)), s.alpha),
                                          math(s.blue, uint32_t(blueOf(d)), s.alpha));
        PixelBytes::store(row, x, bits, encoder.deviceValue(blended));
    }
};

template <class Source, class Destination>
void blendRect(const Source& source, Destination&& destination, const BlendMath& math,
               const BlendGeometry& geometry)
{
    const ClippedRect& target = geometry.target;
    for (int j = 0; j < target.height; ++j) {
        const uint8_t* in = source.row(geometry.sourceRows[size_t(j)]);
        uint8_t* out = destination.row(target.y + j);
        for (int i = 0; i < target.width; ++i)
            destination.blend(out, target.x + i, source.at(in, geometry.sourceColumns[size_t(i)]),
                              math);
    }
}

template <class Source>
void blendInto(DeviceBitmap& dst, const Source& source, const BlendMath& math,
               const BlendGeometry& geometry)
{
    switch (dst.bitsPerPixel()) {
    case 32:
        blendRect(source, ByteDestination<4> {dst}, math, geometry);
        break;
    case 24:
        blendRect(source, ByteDestination<3> {dst}, math, geometry);
        break;
    default:
        blendRect(source, ColorDestination {dst}, math, geometry);
        break;
    }
}

} // namespace

bool AlphaBlend(DeviceBitmap& dst, int x, int y, int w, int h, const DeviceBitmap& src, int sx,
                int sy, int sw, int sh, uint32_t blendFunction)
{
    const uint8_t blendOp = blendFunction & 0xFF;
    const uint8_t constantAlpha = (blendFunction >> 16) & 0xFF;
    const uint8_t alphaFormat = (blendFunction >> 24) & 0xFF;
    if (blendOp != AC_SRC_OVER || (alphaFormat != 0 && alphaFormat != AC_SRC_ALPHA))
        return false;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return false;
    if (sx < 0 || sy < 0 || int64_t(sx) + sw > src.width() || int64_t(sy) + sh > src.height())
        return false;

    // Reads the original even when dst is src: see BitBlt.
    const DeviceBitmap source = src;
    BlendGeometry geometry;
    geometry.target = ClippedRect::onBitmap(x, y, w, h, dst.width(), dst.height());
    const ClippedRect& target = geometry.target;
    if (target.isEmpty())
        return true;
    geometry.sourceColumns = nearestSamples(target.skipX, target.width, sx, sw, w);
    geometry.sourceRows = nearestSamples(target.skipY, target.height, sy, sh, h);

    const BlendMath math {constantAlpha, alphaFormat == AC_SRC_ALPHA};
    switch (source.bitsPerPixel()) {
    case 32:
        blendInto(dst, ByteSource<4> {source, source.hasAlpha()}, math, geometry);
        break;
    case 24:
        blendInto(dst, ByteSource<3> {source, false}, math, geometry);
        break;
    default:
        blendInto(dst, ColorSource {source}, math, geometry);
        break;
    }
    return true;
}

} // namespace Raster

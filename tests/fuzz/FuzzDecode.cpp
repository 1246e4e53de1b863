// One libFuzzer target per format (LUMARO_FUZZ_FORMAT): the bytes go through
// the whole decode, from sniffing to the pixels, as a file's would.
#include "DecodePicture.h"
#include "PictureFormat.h"
#include "PngFixture.h"

#include <cstdint>
#include <cstring>

// Only our code is instrumented; libjpeg, Qt and FreeImage are not, so
// libFuzzer cannot see an input take a new way through them. What the decode
// gives back (which failure message, or which kind and size of picture) goes
// into libFuzzer's extra counters as a stand-in: an input that ends a new way
// is kept.
extern "C" {
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t g_outcomes[4096];
}

namespace {

PictureFormat targetFormat()
{
    const char* name = LUMARO_FUZZ_FORMAT;
    if (std::strcmp(name, "jpeg") == 0)
        return PictureFormat::Jpeg;
    if (std::strcmp(name, "png") == 0)
        return PictureFormat::Png;
    if (std::strcmp(name, "gif") == 0)
        return PictureFormat::Gif;
    if (std::strcmp(name, "bmp") == 0)
        return PictureFormat::Bmp;
    return PictureFormat::Tiff;
}

int sizeClass(int pixels) { return pixels <= 0 ? 0 : 32 - __builtin_clz(unsigned(pixels)); }

void countOutcome(const DecodeResult& result)
{
    size_t key;
    if (const auto* failure = std::get_if<Failure>(&result)) {
        // Numbers inside a message ("37 extraneous bytes") make no new way.
        QString message = failure->description.eng;
        message.removeIf([](QChar c) { return c.isDigit(); });
        key = qHash(message);
    } else {
        const QImage& image = std::get<DecodedPicture>(result).image;
        key = size_t(image.format()) * 1024 + size_t(sizeClass(image.width())) * 32
            + size_t(sizeClass(image.height()));
    }
    g_outcomes[key % sizeof g_outcomes] = 1;
}

// The real budget's paths with smaller numbers, so that an input declaring a
// large picture costs milliseconds under the sanitizers, not seconds.
const DecodeBudget kBudget { .maxPixels = qint64(1) << 22, .maxBytes = qint64(64) << 20 };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (sniffPictureFormat(bytes) != targetFormat())
        return -1; // another target's input: not worth keeping
    // Nearly every mutation breaks a PNG chunk's CRC, and the reader stops
    // right there; mended, the mutation reaches the chunk's reader.
    if (targetFormat() == PictureFormat::Png)
        bytes = withPngChecksumsMended(bytes);
    // Odd lengths decode fitted into a small box, even ones at full size, so
    // the JPEG scaling paths run too.
    const QSize fitBox = size % 2 ? QSize(24, 24) : QSize();
    const DecodeResult result = DecodePictureBytes(bytes, QStringLiteral("input"), fitBox, kBudget);
    countOutcome(result);
    if (const auto* picture = std::get_if<DecodedPicture>(&result)) {
        // Touch the first and the last pixel: a picture with missing rows shows here.
        if (!picture->image.isNull())
            (void)(picture->image.pixel(0, 0)
                + picture->image.pixel(picture->image.width() - 1, picture->image.height() - 1));
    }
    return 0;
}

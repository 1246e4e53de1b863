#include "QtPictureReader.h"

#include "BmpProbe.h"
#include "DecodeFailure.h"
#include "GifProbe.h"
#include "PngProbe.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace {

PictureHeader probe(const QByteArray& bytes, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return probeBmp(bytes);
    case PictureFormat::Png:
        return probePng(bytes);
    case PictureFormat::Gif:
        return probeGif(bytes);
    default:
        return {};
    }
}

const char* qtFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return "bmp";
    case PictureFormat::Png:
        return "png";
    case PictureFormat::Gif:
        return "gif";
    default:
        return "";
    }
}

} // namespace

DecodeResult readWithQt(
    const QByteArray& bytes, const QString& path, PictureFormat format, const DecodeBudget& budget)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormatName(format));
    reader.setAutoTransform(false);

    PictureHeader header = probe(bytes, format);
    if (!header.damage) {
        // The size Qt reads from a header our probe found whole is held to
        // the budget too, should it read it otherwise.
        const QSize qtSize = reader.size();
        header.width = std::max<qint64>(header.width, qtSize.width());
        header.height = std::max<qint64>(header.height, qtSize.height());
        header.decodeBytes = std::max(header.decodeBytes,
            saturatingProduct(saturatingProduct(qtSize.width(), qtSize.height()), 4));
    }
    // Every caller turns what Qt decodes (often 8 bits a pixel, from a few
    // bytes of run-length data) into 32 bits a pixel, so both are held at once.
    header.decodeBytes = saturatingSum(
        header.decodeBytes, saturatingProduct(saturatingProduct(header.width, header.height), 4));
    if (auto refusal = header.refusal(path, bytes.size(), budget))
        return *refusal;
    // Qt's own fence, in whole megabytes, process-wide; ours is checked above.
    QImageReader::setAllocationLimit(int(std::min<qint64>(budget.maxBytes >> 20, 1 << 30)));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return DecodeFailure::damaged(path, DecodeFailure::quoted(reader.errorString()));
    return DecodedPicture { image, image.size() };
}

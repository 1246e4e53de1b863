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
    const PictureHeader header = probe(bytes, format);
    if (auto refusal = header.refusal(path, bytes.size(), budget))
        return *refusal;

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormatName(format));
    reader.setAutoTransform(false);
    // Qt's own fence, in whole megabytes, process-wide; ours is checked above.
    QImageReader::setAllocationLimit(int(std::min<qint64>(budget.maxBytes >> 20, 1 << 30)));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return DecodeFailure::damaged(path, DecodeFailure::quoted(reader.errorString()));
    return DecodedPicture { image, image.size() };
}

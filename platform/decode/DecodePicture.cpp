#include "DecodePicture.h"

#include "DecodeFailure.h"
#include "JpegDecoder.h"
#include "JpegReduction.h"
#include "PictureFile.h"
#include "PictureFormat.h"
#include "QtPictureReader.h"
#include "TiffReader.h"

namespace {

DecodeResult decodeJpeg(
    const QByteArray& bytes, const QString& path, QSize fitBox, const DecodeBudget& budget)
{
    JpegDecoder decoder(bytes, path);
    if (auto failure = decoder.readHeader())
        return *failure;
    const QSize natural = decoder.size();
    const int reduction = jpegReductionFor(natural, fitBox);
    const qint64 needed = saturatingSum(decoder.memoryNeeded(reduction), bytes.size());
    if (!budget.allows(natural.width(), natural.height(), needed))
        return DecodeFailure::tooLarge(path, natural.width(), natural.height());
    QImage image;
    // A second fence inside libjpeg, should the estimate above fall short.
    if (auto failure
        = decoder.decode(reduction, budget.maxBytes - bytes.size(), budget.maxJpegScans, image))
        return *failure;
    return DecodedPicture { std::move(image), natural };
}

} // namespace

DecodeResult DecodePicture(const QString& path, QSize fitBox)
{
    const DecodeBudget budget;
    auto file = readPictureFile(path, budget.maxBytes);
    if (auto* failure = std::get_if<Failure>(&file))
        return std::move(*failure);
    return DecodePictureBytes(std::get<QByteArray>(file), path, fitBox, budget);
}

DecodeResult DecodePictureBytes(
    const QByteArray& bytes, const QString& path, QSize fitBox, const DecodeBudget& budget)
{
    switch (const PictureFormat format = sniffPictureFormat(bytes)) {
    case PictureFormat::Jpeg:
        return decodeJpeg(bytes, path, fitBox, budget);
    case PictureFormat::Bmp:
    case PictureFormat::Png:
    case PictureFormat::Gif:
        return readWithQt(bytes, path, format, budget);
    case PictureFormat::Tiff:
        return readTiff(bytes, path, budget);
    case PictureFormat::Unknown:
        break;
    }
    return DecodeFailure::notAPicture(path);
}

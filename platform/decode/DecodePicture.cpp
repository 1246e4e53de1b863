/*
 * Opens a picture file, reads up to its first 64 KiB and tells the format from those bytes. A JPEG
 * is then decoded straight from the open descriptor, with the head already read handed to the
 * decoder, so the rest of the file is never held whole. Any other format is read to its end and
 * passed to DecodePictureBytes. Both routes decode a JPEG through decodeJpeg, which reads the
 * header, picks a reduction for fitBox, checks the estimate against the budget, calls the optional
 * hook and then decodes.
 */
#include "DecodePicture.h"

#include "DecodeFailure.h"
#include "JpegDecoder.h"
#include "JpegReduction.h"
#include "PictureFile.h"
#include "PictureFormat.h"
#include "QtPictureReader.h"
#include "TiffReader.h"

namespace {

// Enough to tell every format apart, and most JPEG headers.
constexpr qint64 kHeadBytes = 64 * 1024;

// `held`: the bytes of the file already in memory.
DecodeResult decodeJpeg(JpegDecoder& decoder, qint64 held, const QString& path, QSize fitBox,
    const DecodeBudget& budget, const DecodeMemoryHook& beforeDecode = {})
{
    if (auto failure = decoder.readHeader())
        return *failure;
    const QSize natural = decoder.size();
    const int reduction = jpegReductionFor(natural, fitBox);
    // The bytes already held (the head or the whole file) are added to the decoder's estimate, and
    // the sum saturates, so a huge declared size cannot wrap to a small or negative total.
    const qint64 needed = saturatingSum(decoder.memoryNeeded(reduction), held);
    if (!budget.allows(natural.width(), natural.height(), needed))
        return DecodeFailure::tooLarge(path, natural.width(), natural.height());
    if (beforeDecode)
        beforeDecode(needed);
    QImage image;
    // A second fence inside libjpeg, should the estimate above fall short.
    if (auto failure
        = decoder.decode(reduction, budget.maxBytes - held, budget.maxJpegScans, image))
        return *failure;
    return DecodedPicture { std::move(image), natural };
}

} // namespace

DecodeResult DecodePicture(const QString& path, QSize fitBox, const DecodeMemoryHook& beforeDecode)
{
    // This budget's maxBytes also caps the file's size when it is opened.
    const DecodeBudget budget;
    auto opened = PictureFile::open(path, budget.maxBytes);
    if (auto* failure = std::get_if<Failure>(&opened))
        return std::move(*failure);
    PictureFile& file = *std::get<std::unique_ptr<PictureFile>>(opened);
    QByteArray bytes;
    if (auto failure = file.read(kHeadBytes, bytes))
        return *failure;
    // A JPEG, the usual large photo, is decoded as it is read; anything else
    // is read whole first.
    if (sniffPictureFormat(bytes) == PictureFormat::Jpeg) {
        // `opened` owns the file until this function returns, so the descriptor stays open for the
        // whole decode.
        JpegDecoder decoder(file.descriptor(), bytes, path);
        return decodeJpeg(decoder, bytes.size(), path, fitBox, budget, beforeDecode);
    }
    // readToEnd appends, so the head read above stays at the front of `bytes`.
    if (auto failure = file.readToEnd(bytes))
        return *failure;
    return DecodePictureBytes(bytes, path, fitBox, budget);
}

DecodeResult DecodePictureBytes(
    const QByteArray& bytes, const QString& path, QSize fitBox, const DecodeBudget& budget)
{
    // This route takes no memory hook, so a JPEG decoded from bytes is never announced before its
    // pixels.
    switch (const PictureFormat format = sniffPictureFormat(bytes)) {
    case PictureFormat::Jpeg: {
        JpegDecoder decoder(bytes, path);
        return decodeJpeg(decoder, bytes.size(), path, fitBox, budget);
    }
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

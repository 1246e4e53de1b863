#include "ImageDecoder.h"

#include "DecodePicture.h"
#include "PixelFormats.h"

// Pictures come through the program's one decoding module: the format told
// by content, the declared size held to the budget before a pixel is
// decoded, and damaged data refused.
namespace gdiplus {

namespace {

Status statusFor(const Failure& failure)
{
    switch (failure.number) {
    case FailureNumber::FileNotFound:
        return FileNotFound;
    case FailureNumber::PermissionDenied:
        return AccessDenied;
    case FailureNumber::FileIo:
        return Win32Error;
    default:
        return GenericError;
    }
}

// A picture whose alpha is 255 everywhere is an opaque one, whatever
// channels its file keeps.
bool anyTransparent(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return true;
    }
    return false;
}

// The format the file keeps its pixels in, as near as the decoded picture
// tells it.
int32_t pixelFormatOf(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return pixelformat::Indexed1;
    case QImage::Format_Indexed8:
        return pixelformat::Indexed8;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return pixelformat::Rgb24;
    default:
        return anyTransparent(image) ? pixelformat::Argb32 : pixelformat::Rgb32;
    }
}

} // namespace

Status decodePictureFile(const QString& path, DecodedImage& picture)
{
    picture = DecodedImage();
    DecodeResult result = DecodePicture(path);
    if (const auto* failure = std::get_if<Failure>(&result))
        return statusFor(*failure);
    const QImage& image = std::get<DecodedPicture>(result).image;
    picture.pixelFormat = pixelFormatOf(image);
    picture.pixels = image.convertToFormat(pixelformat::hasAlpha(picture.pixelFormat)
                                               ? QImage::Format_ARGB32
                                               : QImage::Format_RGB32);
    if (picture.pixels.isNull()) {
        picture = DecodedImage();
        return OutOfMemory;
    }
    return Success;
}

} // namespace gdiplus

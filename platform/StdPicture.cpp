#include "StdPicture.h"

#include "RuntimeError.h"
#include "Screen.h"

#include <FreeImage.h>

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

double StdPicture::widthTwips() const { return Screen::pixelsToTwips(natural.width(), 0); }
double StdPicture::heightTwips() const { return Screen::pixelsToTwips(natural.height(), 1); }

int jpegReductionFor(QSize natural, QSize box)
{
    if (!box.isValid() || natural.isEmpty())
        return 1;
    const double scale = std::min({1.0, double(box.width()) / natural.width(),
                                   double(box.height()) / natural.height()});
    int reduction = 1;
    while (reduction < 8 && natural.width() / (reduction * 2) >= natural.width() * scale
           && natural.height() / (reduction * 2) >= natural.height() * scale)
        reduction *= 2;
    return reduction;
}

namespace {

QImage loadWithFreeImage(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(native.constData(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(native.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return {};
    FIBITMAP* loaded = FreeImage_Load(format, native.constData(), 0);
    if (!loaded)
        return {};
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    if (!rgba)
        return {};
    const int width = int(FreeImage_GetWidth(rgba));
    const int height = int(FreeImage_GetHeight(rgba));
    QImage image(width, height, QImage::Format_ARGB32);
    // FreeImage keeps rows bottom-up in BGRA order, which is ARGB32 on little endian.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), FreeImage_GetScanLine(rgba, height - 1 - y),
                    size_t(width) * 4);
    FreeImage_Unload(rgba);
    return image;
}

} // namespace

StdPicture LoadPicture(const QString& path, QSize fitBox)
{
    if (!QFile::exists(path))
        throw RuntimeError(QStringLiteral("File not found: %1").arg(path), 53);
    StdPicture picture;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    if (reader.canRead()) {
        picture.natural = reader.size();
        if (reader.format() == "jpeg" && picture.natural.isValid()) {
            const int reduction = jpegReductionFor(picture.natural, fitBox);
            if (reduction > 1) {
                reader.setQuality(100); // smooth final step, accurate DCT
                reader.setScaledSize(QSize(picture.natural.width() / reduction,
                                           picture.natural.height() / reduction));
            }
        }
        picture.image = reader.read();
        if (!picture.natural.isValid())
            picture.natural = picture.image.size();
    }
    if (picture.image.isNull()) {
        picture.image = loadWithFreeImage(path);
        picture.natural = picture.image.size();
    }
    if (picture.image.isNull())
        throw RuntimeError(QStringLiteral("Invalid picture: %1").arg(path), 481);
    return picture;
}

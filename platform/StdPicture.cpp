#include "StdPicture.h"

#include "DecodePicture.h"
#include "RuntimeError.h"
#include "Screen.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

double StdPicture::widthTwips() const { return Screen::pixelsToTwips(natural.width(), 0); }
double StdPicture::heightTwips() const { return Screen::pixelsToTwips(natural.height(), 1); }

StdPicture LoadPicture(const QString& path, QSize fitBox)
{
    DecodeResult result = DecodePicture(path, fitBox);
    if (auto* failure = std::get_if<Failure>(&result))
        throw RuntimeError(std::move(*failure));
    auto& decoded = std::get<DecodedPicture>(result);
    return StdPicture { std::move(decoded.image), decoded.natural };
}

namespace {
void put16(char* p, uint16_t v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}
void put32(char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}
} // namespace

void SavePicture(const QImage& image, const QString& path)
{
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(rowBytes) * uint32_t(height);
    QByteArray file(54 + qsizetype(dataSize), '\0');
    char* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, 54 + dataSize);
    put32(h + 10, 54);
    put32(h + 14, 40);
    put32(h + 18, uint32_t(width));
    put32(h + 22, uint32_t(height));
    put16(h + 26, 1);
    put16(h + 28, 24);
    put32(h + 34, dataSize);
    const uint32_t ppm = uint32_t(Screen::dpiX() / 0.0254 + 0.5);
    put32(h + 38, ppm);
    put32(h + 42, uint32_t(Screen::dpiY() / 0.0254 + 0.5));
    for (int y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        auto* dst = reinterpret_cast<unsigned char*>(h + 54 + qsizetype(height - 1 - y) * rowBytes);
        for (int x = 0; x < width; ++x) {
            const uint32_t px = src[x];
            dst[3 * x] = uchar(px & 0xFF);
            dst[3 * x + 1] = uchar((px >> 8) & 0xFF);
            dst[3 * x + 2] = uchar((px >> 16) & 0xFF);
        }
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw RuntimeError(QStringLiteral("Cannot write %1: %2")
                               .arg(path, QString::fromLocal8Bit(std::strerror(errno))),
                           75);
    qsizetype written = 0;
    while (written < file.size()) {
        const ssize_t n = ::write(fd, file.constData() + written, size_t(file.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            ::unlink(native.constData());
            throw RuntimeError(QStringLiteral("Cannot write %1: %2")
                                   .arg(path, QString::fromLocal8Bit(std::strerror(error))),
                               75);
        }
        written += n;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(native.constData());
        throw RuntimeError(QStringLiteral("Cannot write %1: %2")
                               .arg(path, QString::fromLocal8Bit(std::strerror(error))),
                           75);
    }
}

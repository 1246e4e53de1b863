/*
 * Reads a GIF with giflib's DGifSlurp into GifFileContents: the signature, screen size, loop
 * count, and each frame's placement, delay, colour count and pixels. A file that cannot be opened
 * or slurped gives nullopt, and the handle is closed on both paths. psnr compares two pictures
 * pixel by pixel.
 */
#include "GifFileReader.h"

#include <QFile>

#include <gif_lib.h>

#include <cmath>
#include <cstring>

std::optional<GifFileContents> readGifFile(const QString& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif)
        return std::nullopt;
    if (DGifSlurp(gif) == GIF_ERROR) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    GifFileContents contents;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        contents.version = QString::fromLatin1(file.read(6));
    contents.screen = QSize(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        // Each block is examined together with the one after it, hence b + 1, and a later match
        // overwrites an earlier loop count. The count is the little-endian 16-bit value that
        // follows a sub-block id of 1.
        for (int b = 0; b + 1 < saved.ExtensionBlockCount; ++b) {
            const ExtensionBlock& block = saved.ExtensionBlocks[b];
            const ExtensionBlock& next = saved.ExtensionBlocks[b + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0
                && next.Function == CONTINUE_EXT_FUNC_CODE && next.ByteCount == 3
                && next.Bytes[0] == 1)
                contents.loopCount = next.Bytes[1] | next.Bytes[2] << 8;
        }
        GifFileContents::Frame frame;
        const GifImageDesc& desc = saved.ImageDesc;
        frame.rect = QRect(desc.Left, desc.Top, desc.Width, desc.Height);
        GraphicsControlBlock control {};
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK)
            frame.delay = control.DelayTime;
        // A frame's own colour table takes precedence over the global one. With neither table, or
        // for an index past the table's end, the pixel is black.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        frame.colorCount = map ? map->ColorCount : 0;
        frame.image = QImage(desc.Width, desc.Height, QImage::Format_RGB32);
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                const int index = saved.RasterBits[y * desc.Width + x];
                const GifColorType c = map && index < map->ColorCount ? map->Colors[index]
                                                                       : GifColorType {0, 0, 0};
                frame.image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        contents.frames.push_back(frame);
    }
    DGifCloseFile(gif, &error);
    return contents;
}

double psnr(const QImage& a, const QImage& b)
{
    // Pictures of different sizes, or a null one, give 0 rather than a comparison.
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const double dr = qRed(p[col]) - qRed(q[col]);
            const double dg = qGreen(p[col]) - qGreen(q[col]);
            const double db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    // Identical pictures would give an infinite ratio, so they get 99. An MSE of 1 gives 10 *
    // log10(65025), about 48.1 dB.
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

/*
 * Draws a grid of 16-pixel square blocks, each filled with a colour from a fixed table, and cuts
 * byte arrays short.
 */
#include "TestPattern.h"

namespace {

const QRgb kColours[] = {
    qRgb(255, 0, 0),
    qRgb(0, 255, 0),
    qRgb(0, 0, 255),
    qRgb(255, 255, 255),
    qRgb(0, 0, 0),
    qRgb(255, 255, 0),
    qRgb(0, 255, 255),
    qRgb(255, 0, 255),
    qRgb(128, 64, 32),
    qRgb(32, 128, 200),
    qRgb(200, 200, 64),
    qRgb(96, 96, 96),
};

} // namespace

// The index counts 4 blocks per row whatever cols is, so only the default 4 x 3 grid gets twelve
// distinct colours. For example, block (1, 2) gives index 9.
QRgb blockColour(int col, int row) { return kColours[(row * 4 + col) % std::size(kColours)]; }

QPoint blockCentre(int col, int row) { return QPoint(col * 16 + 8, row * 16 + 8); }

QImage blockPattern(int cols, int rows)
{
    QImage image(cols * 16, rows * 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, blockColour(x / 16, y / 16));
    return image;
}

QByteArray truncated(const QByteArray& bytes, int percent)
{
    return bytes.left(bytes.size() * percent / 100);
}

/*
 * Builds opaque RGBA8888 frames from pictures. fittedFrameRect gives a centred, shrink-only
 * placement. frameCanvas either converts a picture already of the frame's size, or scales it into
 * that placement on a black canvas. makeOpaque drops alpha from the premultiplied pixels.
 */
#include "FrameCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gdiplus {

QRect fittedFrameRect(QSize picture, QSize frame)
{
    if (picture.isEmpty() || frame.isEmpty())
        return {};
    // Example: a 400 by 200 picture in a 100 by 100 frame gives scale = min(1, 0.25, 0.5) = 0.25,
    // so 100 by 50 placed at (0, 25). A smaller picture keeps scale 1 and its own size.
    const double scale = std::min({1.0, double(frame.width()) / picture.width(),
                                   double(frame.height()) / picture.height()});
    // The clamp keeps a very thin picture at least one pixel wide and stops rounding from passing
    // the frame.
    const int width = std::clamp(int(std::lround(picture.width() * scale)), 1, frame.width());
    const int height = std::clamp(int(std::lround(picture.height() * scale)), 1, frame.height());
    return QRect((frame.width() - width) / 2, (frame.height() - height) / 2, width, height);
}

namespace {

// Premultiplied pixels are the colour over black; their alpha then goes.
void makeOpaque(QImage& premultipliedRgba)
{
    for (int y = 0; y < premultipliedRgba.height(); ++y) {
        uchar* row = premultipliedRgba.scanLine(y);
        for (int x = 0; x < premultipliedRgba.width(); ++x)
            row[4 * x + 3] = 0xFF;
    }
    // Only the format label changes, not the bytes, so the colours stay as premultiplied over
    // black.
    premultipliedRgba.reinterpretAsFormat(QImage::Format_RGBA8888);
}

} // namespace

QImage frameCanvas(const QImage& picture, QSize frame)
{
    const bool alpha = picture.hasAlphaChannel();
    if (picture.size() == frame) {
        QImage canvas = picture.convertToFormat(alpha ? QImage::Format_RGBA8888_Premultiplied
                                                      : QImage::Format_RGBA8888);
        if (alpha && !canvas.isNull())
            makeOpaque(canvas);
        return canvas;
    }
    const QRect place = fittedFrameRect(picture.size(), frame);
    QImage canvas(frame, QImage::Format_RGBA8888_Premultiplied);
    if (canvas.isNull() || place.isEmpty())
        return {};
    // Drawing with source-over onto a black, premultiplied canvas leaves transparent parts black
    // once makeOpaque runs.
    canvas.fill(Qt::black);
    const QImage reduced = picture.size() == place.size()
        ? picture
        : picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (reduced.isNull())
        return {};
    {
        QPainter painter(&canvas);
        painter.drawImage(place.topLeft(), reduced);
    }
    makeOpaque(canvas);
    return canvas;
}

} // namespace gdiplus

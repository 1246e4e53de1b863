#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace gdiplus {

// Where a picture goes in a frame of another size: reduced to fit, keeping
// its aspect ratio, never enlarged, centred. A picture of the frame's size
// fills it exactly.
QRect fittedFrameRect(QSize picture, QSize frame);

// The picture as a frame of the given size, ready to quantize: opaque
// RGBA8888, fitted and centred on black, transparent parts composited over
// black. A null image when memory runs out.
QImage frameCanvas(const QImage& picture, QSize frame);

} // namespace gdiplus

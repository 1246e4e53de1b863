#pragma once

#include "GdipStatus.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace gdiplus {

// A frame reduced to at most 256 colours: one palette index per pixel, rows
// top-down without padding.
struct IndexedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;
    std::vector<std::array<uint8_t, 3>> palette; // red, green, blue
};

// Picks the frame's own palette and maps its pixels onto it with dithering
// (libimagequant). The canvas is opaque RGBA8888 (FrameCanvas.h).
Status quantizeFrame(const QImage& canvas, IndexedFrame& frame);

} // namespace gdiplus

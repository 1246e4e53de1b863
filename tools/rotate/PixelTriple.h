#pragma once

#include <cstdint>

// One cell of a pixel grid: a device pixel's colour at the device's own
// precision (5 or 6 bits at 15 and 16 bits per pixel, never scaled up).
// Three bytes and no padding, so a grid row has a 24-bit device row's layout.
struct PixelTriple {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;

    friend bool operator==(const PixelTriple&, const PixelTriple&) = default;
};
static_assert(sizeof(PixelTriple) == 3, "the 24-bit rows are copied as whole blocks of cells");

#pragma once

#include <cstdint>

// How a 16-bit device pixel packs its colour.
enum class Layout16 {
    Rgb565, // red 5 bits, green 6, blue 5
    Rgb555, // red 5, green 5, blue 5, bit 15 unused
};

// The pixel format of a device bitmap: the display's own format.
struct PixelFormat {
    int bitsPerPixel = 32; // 8 (palette indices), 16, 24 (B, G, R) or 32 (B, G, R, unused)
    Layout16 layout16 = Layout16::Rgb565; // meaningful at 16 bits only

    // 15 for 16-bit 5-5-5, otherwise the bits per pixel.
    int depthCode() const
    {
        return bitsPerPixel == 16 && layout16 == Layout16::Rgb555 ? 15 : bitsPerPixel;
    }
    // The format of a depth code 8, 15, 16, 24 or 32.
    static PixelFormat fromDepthCode(int code)
    {
        if (code == 15)
            return {16, Layout16::Rgb555};
        return {code, Layout16::Rgb565};
    }
    int bytesPerPixel() const { return bitsPerPixel / 8; }
    bool isValid() const
    {
        return bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    }

    friend bool operator==(const PixelFormat& a, const PixelFormat& b)
    {
        return a.bitsPerPixel == b.bitsPerPixel
            && (a.bitsPerPixel != 16 || a.layout16 == b.layout16);
    }
};

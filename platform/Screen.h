#pragma once

#include "Palette.h"
#include "PixelFormat.h"

#include <cstdint>

// Screen metrics in the units windows are laid out in. Real values come from
// the primary display; tests pin them so geometry is reproducible.
class Screen {
public:
    static double twipsPerPixelX();
    static double twipsPerPixelY();
    static double dpiX();
    static double dpiY();
    static double widthTwips();
    static double heightTwips();
    static int depth(); // bits per pixel of the display
    // The format of the display's device bitmaps. A display of 24 colour
    // bits keeps them in 32-bit pixels, as every X server does.
    static PixelFormat pixelFormat();
    // The system palette of an 8-bit display, and the calls that ask for it:
    // GetDeviceCaps(SIZEPALETTE = 104, NUMRESERVED = 106), 0 on other displays.
    static const LogicalPalette& systemPalette();
    static int deviceCaps(int index);
    static unsigned GetSystemPaletteEntries(unsigned start, unsigned count, PaletteEntry* entries);

    // Fixed metrics for tests. depth is 8, 15 (16 bits, 5-5-5), 16 (5-6-5),
    // 24 or 32; at 8 bits the system palette is the given one (the default
    // one when empty).
    static void pin(double dpiX, double dpiY, int widthPixels, int heightPixels, int depth,
                    const LogicalPalette& systemPalette = {});
    static void unpin();

    // Twips to whole pixels: the one rounding rule of the program (halves go
    // to the even neighbour). direction 0 = horizontal, anything else vertical.
    static int32_t twipsToPixels(double twips, int direction);
    static double pixelsToTwips(double pixels, int direction);
};

// Round to the nearest integer, halves to the even neighbour.
int64_t roundHalfEven(double value);

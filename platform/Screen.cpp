/*
 * Answers screen questions (resolution, size, depth, palette) from the primary screen, or from
 * metrics set by pin until unpin. Each query calls current() again, so the results follow the live
 * screen unless they are pinned. The twips conversions divide 1440 by the resolution and round to
 * pixels half to even.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>

namespace {
// Defaults used when there is no primary screen.
struct Metrics {
    double dpiX = 96, dpiY = 96;
    int widthPixels = 1920, heightPixels = 1080;
    int depth = 32;
    LogicalPalette palette;
};

std::optional<Metrics> g_pinned;

Metrics current()
{
    // Pinned metrics are returned as given, without the depth and resolution corrections below.
    if (g_pinned)
        return *g_pinned;
    Metrics m;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m.dpiX = screen->logicalDotsPerInchX();
        m.dpiY = screen->logicalDotsPerInchY();
        m.widthPixels = screen->geometry().width();
        m.heightPixels = screen->geometry().height();
        m.depth = screen->depth();
    }
    if (m.depth == 24)
        m.depth = 32; // 24 colour bits live in 32-bit pixels
    // A resolution of zero or less falls back to 96, which keeps the twips-per-pixel divisions
    // finite.
    if (m.dpiX <= 0)
        m.dpiX = 96;
    if (m.dpiY <= 0)
        m.dpiY = 96;
    return m;
}
} // namespace

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0, because the odd lower
// value -1 is moved up by one.
int64_t roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return int64_t(lower) + 1;
    if (diff < 0.5)
        return int64_t(lower);
    return (int64_t(lower) % 2 == 0) ? int64_t(lower) : int64_t(lower) + 1;
}

double Screen::dpiX() { return current().dpiX; }
double Screen::dpiY() { return current().dpiY; }
// 96 dpi gives 15 twips per pixel; 120 dpi gives 12.
double Screen::twipsPerPixelX() { return 1440.0 / dpiX(); }
double Screen::twipsPerPixelY() { return 1440.0 / dpiY(); }
double Screen::widthTwips() { return current().widthPixels * twipsPerPixelX(); }
double Screen::heightTwips() { return current().heightPixels * twipsPerPixelY(); }
int Screen::depth() { return current().depth; }

PixelFormat Screen::pixelFormat()
{
    const int depth = Screen::depth();
    // Any other depth falls back to a 32-bit format.
    if (depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32)
        return PixelFormat::fromDepthCode(depth);
    return PixelFormat{32, Layout16::Rgb565};
}

const LogicalPalette& Screen::systemPalette()
{
    // A pinned empty palette falls back to the default system palette.
    if (g_pinned && !g_pinned->palette.empty())
        return g_pinned->palette;
    return defaultSystemPalette();
}

int Screen::deviceCaps(int index)
{
    constexpr int SIZEPALETTE = 104;
    constexpr int NUMRESERVED = 106;
    // The palette queries answer only on an 8-bit format; every other case gives 0.
    if (pixelFormat().bitsPerPixel != 8)
        return 0;
    if (index == SIZEPALETTE)
        return int(systemPalette().size());
    if (index == NUMRESERVED)
        return kReservedEntries;
    return 0;
}

unsigned Screen::GetSystemPaletteEntries(unsigned start, unsigned count, PaletteEntry* entries)
{
    if (pixelFormat().bitsPerPixel != 8)
        return 0;
    return GetPaletteEntries(systemPalette(), start, count, entries);
}

void Screen::pin(double dpiX, double dpiY, int widthPixels, int heightPixels, int depth,
                 const LogicalPalette& systemPalette)
{
    g_pinned = Metrics{dpiX, dpiY, widthPixels, heightPixels, depth, systemPalette};
}

void Screen::unpin() { g_pinned.reset(); }

int32_t Screen::twipsToPixels(double twips, int direction)
{
    const double perPixel = direction == 0 ? twipsPerPixelX() : twipsPerPixelY();
    // At 96 dpi, 1500 twips give 100 pixels, and 7.5 twips (half a pixel) round to 0.
    return int32_t(roundHalfEven(twips / perPixel));
}

double Screen::pixelsToTwips(double pixels, int direction)
{
    return pixels * (direction == 0 ? twipsPerPixelX() : twipsPerPixelY());
}

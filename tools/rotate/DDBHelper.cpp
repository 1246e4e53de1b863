#include "DDBHelper.h"

#include "DDBHelperErrors.h"
#include "DeviceRows.h"
#include "DoEvents.h"
#include "PictureSurface.h"
#include "Raster.h"
#include "Screen.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace DDBHelper {

namespace {

constexpr int SIZEPALETTE = 104;
constexpr int NUMRESERVED = 106;
constexpr int kTableSize = 256;
constexpr uint32_t kWhite = 0xFFFFFF;

using PaletteTable = std::array<PaletteEntry, kTableSize>;

// The platform reports 16 bits for both packed layouts. White tells them
// apart: 0x7FFF in 5-5-5, 0xFFFF in 5-6-5. The probe writes and reads the
// same bitmap, the persistent one, so it works whatever persistent drawing is
// set to (the pixel's own colour would otherwise decide the layout).
int probe16BitLayout(DeviceBitmap& image)
{
    const uint32_t kept = image.pixel(0, 0); // top-left drawing position
    image.setPixel(0, 0, kWhite);
    uint8_t first[2] = {0, 0};
    Raster::GetBitmapBits(image, 2, first);
    image.setPixel(0, 0, kept);
    return first[1] & 0x80 ? 16 : 15;
}

// The emulated display's system palette never changes, so mapping a picture
// palette into it moves no entry; what remains is showing the surface again.
void realizePalette(PictureSurface& surface) { surface.update(); }

} // namespace

void GetBitmapPixels(PictureSurface& surface, PixelGrid& grid, int16_t& depth)
{
    DeviceBitmap& image = surface.canvas().imageBitmap();
    const Raster::BITMAP info = Raster::GetObject(image);
    int depthCode = info.bmBitsPixel;
    depth = int16_t(depthCode);
    if (depthCode == 16) {
        depthCode = probe16BitLayout(image);
        depth = int16_t(depthCode);
    }
    if (DeviceRows::bytesPerPixel(depthCode) == 0)
        throw DDBHelperErrors::invalidDepth(depthCode, DDBHelperErrors::readSource);

    // One bulk read; row lengths as the bitmap reports them.
    QByteArray rows(qsizetype(info.bmWidthBytes) * info.bmHeight, '\0');
    Raster::GetBitmapBits(image, long(rows.size()), rows.data());

    PaletteTable palette {}; // a failed read leaves every entry black
    if (depthCode == 8) {
        MatchColorPalette(surface);
        if (const LogicalPalette* picturePalette = surface.canvas().picturePalette())
            GetPaletteEntries(*picturePalette, 0, kTableSize, palette.data());
    }
    DeviceRows::decode(reinterpret_cast<const uint8_t*>(rows.constData()), info.bmWidthBytes,
                       info.bmWidth, info.bmHeight, depthCode, palette.data(), grid);
}

void SetBitmapPixels(PictureSurface& surface, int16_t depth, PixelGrid& grid)
{
    SurfaceCanvas& canvas = surface.canvas();
    DeviceBitmap& image = canvas.imageBitmap();
    // Colours are looked up in the picture's palette. A surface that has no
    // picture yet (a fresh destination) has no palette of its own to offer:
    // its bitmap's indices refer to the display's palette, so that one serves.
    const LogicalPalette* picturePalette = canvas.picturePalette();
    const LogicalPalette& palette = picturePalette && !picturePalette->empty()
        ? *picturePalette
        : image.palette();
    const QByteArray rows = DeviceRows::encode(grid, depth, palette);
    Raster::SetBitmapBits(image, long(rows.size()), rows.constData());
    surface.refresh();
}

void MatchColorPalette(PictureSurface& surface)
{
    surface.raise();
    realizePalette(surface);
    DoEvents();

    // Both tables hold 256 entries; a larger system palette is read in part.
    const int nSys = std::clamp(Screen::deviceCaps(SIZEPALETTE), 0, kTableSize);
    const int half = Screen::deviceCaps(NUMRESERVED) / 2;
    PaletteTable system {};
    Screen::GetSystemPaletteEntries(0, unsigned(nSys), system.data());

    LogicalPalette* palette = surface.canvas().picturePalette();
    if (!palette || !ResizePalette(*palette, unsigned(nSys)))
        throw DDBHelperErrors::paletteNotMatched();

    // Reserved entries 0 .. half - 1 and nSys - half .. 255 keep the static
    // colours; the others are first blackened, then set to the system's own.
    PaletteTable built {};
    for (int i = 0; i < kTableSize; ++i) {
        if (i < half || i >= nSys - half)
            built[i] = system[i];
        else
            built[i] = {0, 0, 0, PC_NOCOLLAPSE};
    }
    SetPaletteEntries(*palette, 0, unsigned(nSys), built.data());
    for (int i = half; i < nSys - half; ++i)
        built[i] = {system[i].peRed, system[i].peGreen, system[i].peBlue, PC_NOCOLLAPSE};
    if (nSys - 2 * half > 0)
        SetPaletteEntries(*palette, unsigned(half), unsigned(nSys - 2 * half), built.data() + half);
    realizePalette(surface);
}

} // namespace DDBHelper

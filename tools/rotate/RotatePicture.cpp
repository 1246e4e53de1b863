/*
 * Reads fr_pic's device pixels and their depth, then resizes to_pic so its inner area is the
 * turned size. It writes the turned grid back to to_pic at the depth the read reported, then
 * refreshes to_pic. The angle is checked before any read, so a bad angle leaves both surfaces
 * untouched.
 */
#include "RotatePicture.h"

#include "DDBHelper.h"
#include "PictureSurface.h"
#include "RotateCells.h"
#include "Screen.h"

#include <stdexcept>

void RotatePicture(PictureSurface& fr_pic, PictureSurface& to_pic, int16_t angle)
{
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270)
        throw std::invalid_argument("RotatePicture: angle must be 0, 90, 180 or 270");
    PixelGrid grid;
    int16_t depth = 0;
    DDBHelper::GetBitmapPixels(fr_pic, grid, depth);
    const bool sidesSwap = angle == 90 || angle == 270;
    const int newW = sidesSwap ? grid.height() : grid.width();
    const int newH = sidesSwap ? grid.width() : grid.height();

    // Outer size + wanted inner size - current inner size, in twips: whole
    // pixels go through twips and come back exactly.
    const QSize inner = to_pic.innerSize();
    to_pic.resizeTwips(to_pic.widthTwips() + Screen::pixelsToTwips(newW - inner.width(), 0),
                       to_pic.heightTwips() + Screen::pixelsToTwips(newH - inner.height(), 1));

    PixelGrid turned = rotateCells(grid, angle);
    DDBHelper::SetBitmapPixels(to_pic, depth, turned);
    to_pic.refresh();
    // The refreshed image becomes to_pic's persistent picture, so the turned pixels outlast later
    // redraws.
    to_pic.setPicture(to_pic.image());
}

/*
 * Paints a named background from the Lumaro home over the whole client area, scaled to its scale
 * width and height. Returns true only when it painted; a missing or unreadable file, or a
 * minimised window, gives false.
 */
#include "WindowBackground.h"

#include "FileExists.h"
#include "LumaroHome.h"
#include "PictureSurface.h"
#include "RuntimeError.h"
#include "StdPicture.h"

bool paintWindowBackground(PictureSurface& client, const QString& fileName, bool minimised)
{
    const QString path = LumaroHome::background(fileName);
    if (!FileExists(path))
        return false;
    client.setAutoRedraw(true);
    StdPicture picture;
    try {
        picture = LoadPicture(path, client.innerSize());
    } catch (const RuntimeError&) {
        return false; // unreadable file: keep what the window shows
    }
    if (minimised)
        return false;
    client.paintPicture(picture.image, 0, 0, client.scaleWidth(), client.scaleHeight());
    return true;
}

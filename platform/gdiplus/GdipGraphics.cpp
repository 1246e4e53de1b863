/*
 * Keeps graphics objects in a process-wide handle table, each pointing at the DeviceBitmap it
 * draws on. Images come from the images() table and are painted with QPainter. Both drawing calls
 * resolve their handles in lookUp and end in draw. draw checks the rectangles, then paints through
 * the target's paint callback with smooth scaling and source-over. The interpolation mode is only
 * range-checked.
 */
#include "GdipGraphics.h"

#include "DeviceBitmap.h"
#include "HandleTable.h"
#include "Image.h"
#include "Startup.h"

#include <QPainter>

namespace gdiplus {

namespace {

// The target is not owned; it must outlive the graphics object.
struct Graphics {
    DeviceBitmap* target = nullptr;
};

// The table is created on first use and shared by every call here.
HandleTable<Graphics>& graphicsTable()
{
    static HandleTable<Graphics> table;
    return table;
}

Status lookUp(GraphicsHandle handle, ImageHandle imageHandle, Graphics*& graphics, Image*& image)
{
    if (!isRunning())
        return NotInitialized;
    graphics = graphicsTable().find(handle);
    image = images().find(imageHandle);
    // Both out parameters are set even when the result is InvalidParameter.
    return graphics && image ? Success : InvalidParameter;
}

Status draw(Graphics& graphics, const Image& image, const QRect& to, const QRect& from)
{
    // Zero or negative sizes are refused, so no mirrored draw. from must lie wholly inside the
    // image: with a 64 by 64 image, (60, 0, 8, 8) reaches column 67 and is refused.
    if (to.width() < 1 || to.height() < 1 || from.width() < 1 || from.height() < 1
        || !image.pixels.rect().contains(from))
        return InvalidParameter;
    graphics.target->paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // drawImage scales the from part of the pixels into the to rectangle.
        painter.drawImage(to, image.pixels, from);
    });
    return Success;
}

} // namespace

int liveGraphicsCount() { return int(graphicsTable().size()); }

Status GdipCreateFromHDC(DeviceBitmap* target, GraphicsHandle* graphics)
{
    if (!graphics)
        return InvalidParameter;
    *graphics = 0;
    if (!isRunning())
        return NotInitialized;
    if (!target)
        return InvalidParameter;
    // The handle is whatever the table's add returns for the new object.
    auto created = std::make_unique<Graphics>();
    created->target = target;
    *graphics = graphicsTable().add(std::move(created));
    return Success;
}

Status GdipDeleteGraphics(GraphicsHandle graphics)
{
    // The object is taken out before the startup check, so it is freed even after shutdown, though
    // NotInitialized is still returned.
    const bool found = graphicsTable().take(graphics) != nullptr;
    if (!isRunning())
        return NotInitialized;
    return found ? Success : InvalidParameter;
}

Status GdipSetInterpolationMode(GraphicsHandle handle, int32_t mode)
{
    if (!isRunning())
        return NotInitialized;
    // Modes 0 to 7 are accepted and otherwise ignored.
    if (!graphicsTable().find(handle) || mode < 0 || mode > 7)
        return InvalidParameter;
    return Success; // every mode resamples smoothly (see the header)
}

Status GdipDrawImageRectI(GraphicsHandle handle, ImageHandle imageHandle, int x, int y, int width,
                          int height)
{
    Graphics* graphics = nullptr;
    Image* image = nullptr;
    if (const Status status = lookUp(handle, imageHandle, graphics, image))
        return status;
    // The whole image is the source, so only the target rectangle's size decides the scaling.
    return draw(*graphics, *image, QRect(x, y, width, height), image->pixels.rect());
}

Status GdipDrawImageRectRectI(GraphicsHandle handle, ImageHandle imageHandle, int x, int y,
                              int width, int height, int sx, int sy, int sw, int sh,
                              Unit sourceUnit)
{
    Graphics* graphics = nullptr;
    Image* image = nullptr;
    if (const Status status = lookUp(handle, imageHandle, graphics, image))
        return status;
    // Only pixel source units are accepted; the source rectangle is used as given.
    if (sourceUnit != Unit::Pixel)
        return InvalidParameter;
    return draw(*graphics, *image, QRect(x, y, width, height), QRect(sx, sy, sw, sh));
}

} // namespace gdiplus

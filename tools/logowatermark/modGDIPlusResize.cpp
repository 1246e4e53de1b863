/*
 * Starts and stops the graphics library and loads picture files onto display-format bitmaps.
 * LoadScaledPicture loads the file into a library image and sizes a bitmap from the request or
 * from the image. It fills the bitmap with the background, then draws the image onto it through a
 * temporary graphics object. Guards release the image and the graphics object on every exit,
 * including the thrown load error. Loading must happen between a start and its stop.
 */
#include "modGDIPlusResize.h"

#include "GdipGraphics.h"
#include "GdipImage.h"
#include "Raster.h"
#include "RuntimeError.h"
#include "Screen.h"

namespace modGDIPlusResize {

namespace {

// The error number raised for any file the library cannot load.
constexpr long kLoadError = 999;

RuntimeError loadError(const QString& path)
{
    return RuntimeError(QStringLiteral("Error loading picture ") + path, kLoadError,
                        QStringLiteral("GDI+ Module"));
}

// Each library object goes back on every path out of the load.
struct ImageGuard {
    gdiplus::ImageHandle handle = 0;
    ~ImageGuard()
    {
        if (handle)
            gdiplus::GdipDisposeImage(handle);
    }
};
struct GraphicsGuard {
    gdiplus::GraphicsHandle handle = 0;
    ~GraphicsGuard()
    {
        if (handle)
            gdiplus::GdipDeleteGraphics(handle);
    }
};

void draw(DeviceBitmap& bitmap, gdiplus::ImageHandle image, int32_t width, int32_t height,
          bool keepAspect)
{
    GraphicsGuard graphics;
    // The graphics object draws straight into the bitmap, so what the image leaves uncovered stays
    // the background filled before.
    gdiplus::GdipCreateFromHDC(&bitmap, &graphics.handle);
    gdiplus::GdipSetInterpolationMode(graphics.handle, gdiplus::InterpolationHighQualityBicubic);
    if (!keepAspect) {
        // Without keepAspect the whole image is stretched to exactly width x height.
        gdiplus::GdipDrawImageRectI(graphics.handle, image, 0, 0, width, height);
        return;
    }
    uint32_t imageWidth = 0;
    uint32_t imageHeight = 0;
    gdiplus::GdipGetImageWidth(image, &imageWidth);
    gdiplus::GdipGetImageHeight(image, &imageHeight);
    // A zero size would divide by zero in the ratios below; the bitmap then stays all background.
    if (imageWidth == 0 || imageHeight == 0 || height == 0)
        return;
    const double imageRatio = double(imageWidth) / imageHeight;
    int32_t drawWidth = width;
    int32_t drawHeight = height;
    // Example: a 100 x 200 target and a 400 x 200 image (ratio 2): 0.5 < 2, so drawHeight =
    // round(100 / 2) = 50, a 100 x 50 strip at the top. A 200 x 100 target and a 400 x 400 image:
    // 2 >= 1, so drawWidth = 100.
    if (double(width) / height < imageRatio) // the target is relatively taller
        drawHeight = int32_t(roundHalfEven(width / imageRatio));
    else
        drawWidth = int32_t(roundHalfEven(height * imageRatio));
    // The whole image goes into the drawWidth x drawHeight rectangle at the top left.
    gdiplus::GdipDrawImageRectRectI(graphics.handle, image, 0, 0, drawWidth, drawHeight, 0, 0,
                                    int(imageWidth), int(imageHeight), gdiplus::Unit::Pixel);
}

} // namespace

gdiplus::Token StartGraphicsLibrary()
{
    gdiplus::StartupInput input;
    input.version = 1;
    // Starts at 0, the value frm_WaterLogo treats as no library held.
    gdiplus::Token token = 0;
    gdiplus::GdiplusStartup(&token, &input, nullptr);
    return token;
}

void StopGraphicsLibrary(gdiplus::Token token) { gdiplus::GdiplusShutdown(token); }

DeviceBitmap LoadScaledPicture(const QString& path, int32_t& width, int32_t& height,
                               uint32_t background, bool& keepAspect)
{
    ImageGuard image;
    if (gdiplus::GdipLoadImageFromFile(path, &image.handle) != gdiplus::Success)
        throw loadError(path);
    // Either -1 replaces both values, so 200 x -1 gives the picture's own size, not 200 wide.
    if (width == -1 || height == -1) {
        uint32_t ownWidth = 0;
        uint32_t ownHeight = 0;
        gdiplus::GdipGetImageWidth(image.handle, &ownWidth);
        gdiplus::GdipGetImageHeight(image.handle, &ownHeight);
        width = int32_t(ownWidth);
        height = int32_t(ownHeight);
    }
    // A size the bitmap cannot take gives an empty picture, as a failed
    // bitmap creation does.
    DeviceBitmap bitmap(width, height, Screen::pixelFormat());
    // The fill comes before the draw, so transparent parts of the image show the background.
    Raster::PatBlt(bitmap, 0, 0, width, height, background, Raster::PATCOPY);
    draw(bitmap, image.handle, width, height, keepAspect);
    return bitmap;
}

} // namespace modGDIPlusResize

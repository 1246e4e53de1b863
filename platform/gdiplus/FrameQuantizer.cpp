/*
 * Reduces an opaque RGBA8888 canvas to at most 256 colours with libimagequant. It creates
 * attributes, then an image over the canvas's own rows, quantizes, and remaps with dithering into
 * frame.indices before copying the palette. Each libimagequant object is held by a unique_ptr with
 * its destroy function, so every early return frees what was created. frame is reset first, and
 * width and height are set only on success.
 */
#include "FrameQuantizer.h"

#include <libimagequant.h>

#include <memory>

namespace gdiplus {

namespace {

struct AttrDeleter {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageDeleter {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// Only out of memory is told apart; every other libimagequant error becomes GenericError.
Status statusOf(liq_error error)
{
    return error == LIQ_OUT_OF_MEMORY ? OutOfMemory : GenericError;
}

// libimagequant's own trade-off between time and palette quality (1 best,
// 10 fastest); 4 is its default.
constexpr int kSpeed = 4;

} // namespace

Status quantizeFrame(const QImage& canvas, IndexedFrame& frame)
{
    frame = IndexedFrame();
    if (canvas.isNull() || canvas.format() != QImage::Format_RGBA8888)
        return InvalidParameter;
    const int width = canvas.width();
    const int height = canvas.height();

    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr)
        return OutOfMemory;
    liq_set_max_colors(attr.get(), 256);
    liq_set_speed(attr.get(), kSpeed);

    // The row pointers point into the canvas itself, which stays alive for as long as image
    // exists. The final 0 passed below asks for libimagequant's default gamma.
    std::vector<void*> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = const_cast<uchar*>(canvas.constScanLine(y));
    std::unique_ptr<liq_image, ImageDeleter> image(
        liq_image_create_rgba_rows(attr.get(), rows.data(), width, height, 0));
    if (!image)
        return OutOfMemory;

    liq_result* quantized = nullptr;
    // quantized is owned only once quantization succeeded; on failure nothing was handed out to
    // free.
    if (const liq_error error = liq_image_quantize(image.get(), attr.get(), &quantized))
        return statusOf(error);
    std::unique_ptr<liq_result, ResultDeleter> result(quantized);
    // Full dithering applies to the remap below, not to the palette already chosen.
    liq_set_dithering_level(result.get(), 1.0f);

    try {
        // One byte a pixel, rows back to back: a 100 by 50 frame takes 5000 bytes, row y starting
        // at y * 100.
        frame.indices.resize(size_t(width) * size_t(height));
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    std::vector<unsigned char*> out(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        out[size_t(y)] = frame.indices.data() + size_t(y) * size_t(width);
    if (const liq_error error = liq_write_remapped_image_rows(result.get(), image.get(), out.data()))
        return statusOf(error);

    // The palette has at most 256 entries, from liq_set_max_colors; alpha is dropped because the
    // canvas is opaque.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i)
        frame.palette.push_back({palette->entries[i].r, palette->entries[i].g, palette->entries[i].b});
    frame.width = width;
    frame.height = height;
    return Success;
}

} // namespace gdiplus

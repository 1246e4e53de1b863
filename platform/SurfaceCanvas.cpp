/*
 * Holds a picture surface's pixels as device bitmaps: the assigned picture, the persistent image
 * and an optional shown copy. Drawing calls take their target from dc(), and resize, a new
 * picture, cls and refresh drop the shown copy so the persistent image shows again. Text is
 * measured on a fixed 96-dpi device with the font scaled from the screen's dpi, and changes end by
 * calling the changed callback.
 */
#include "SurfaceCanvas.h"

#include "ColorRef.h"
#include "Raster.h"

#include <QPainter>

#include <cmath>

namespace {

// Bitmaps are drawn at 96 dots per inch whatever the screen says.
constexpr double kBitmapDpi = 96;

// A 1x1 bitmap at 3780 dots per metre, about 96 dpi, so text is measured as bitmaps draw it, not
// as the screen does.
const QImage& metricsDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

} // namespace

SurfaceCanvas::SurfaceCanvas(PixelFormat format, double dpi, const LogicalPalette& palette)
    : m_format(format)
    , m_dpi(dpi)
    , m_palette(palette)
    , m_image(1, 1, format, palette)
    , m_font(QStringLiteral("MS Sans Serif"))
{
    m_font.setPointSizeF(8.25);
    paintBackground(m_image);
}

void SurfaceCanvas::paintBackground(DeviceBitmap& target) const
{
    // A picture as large as the target leaves no background to show.
    if (m_picture.width() < target.width() || m_picture.height() < target.height())
        target.fill(m_backColor);
    if (!m_picture.isNull())
        Raster::BitBlt(target, 0, 0, m_picture.width(), m_picture.height(), m_picture, 0, 0,
                       Raster::SRCCOPY);
}

void SurfaceCanvas::resize(QSize size)
{
    // Sizes below one pixel are raised to one, so the image is never empty; an unchanged size
    // returns without notifying.
    size = size.expandedTo(QSize(1, 1));
    if (m_image.size() == size)
        return;
    DeviceBitmap grown(size.width(), size.height(), m_format, m_palette);
    paintBackground(grown);
    Raster::BitBlt(grown, 0, 0, m_image.width(), m_image.height(), m_image, 0, 0, Raster::SRCCOPY);
    m_image = std::move(grown);
    // Drawing kept only in the shown image is dropped.
    m_shown.reset();
    notify();
}

void SurfaceCanvas::setPicture(const DeviceBitmap& picture)
{
    // A picture in another pixel format is converted to the canvas's format and palette before it
    // is kept.
    m_picture = picture.format() == m_format
        ? picture
        : DeviceBitmap::fromQImage(picture.toQImage(), m_format, m_palette);
    // Keeping the persistent image as the picture (what a fit or a turn
    // does) changes no pixel: the picture drawn over the background is the
    // image itself.
    const bool ownImage = m_picture.size() == m_image.size()
        && m_picture.bytes().constData() == m_image.bytes().constData();
    if (!ownImage)
        paintBackground(m_image);
    m_shown.reset();
    notify();
}

void SurfaceCanvas::setPicture(const QImage& picture)
{
    setPicture(DeviceBitmap::fromQImage(picture, m_format, m_palette));
}

void SurfaceCanvas::clearPicture()
{
    m_picture = DeviceBitmap();
    paintBackground(m_image);
    m_shown.reset();
    notify();
}

void SurfaceCanvas::setAutoRedraw(bool on) { m_autoRedraw = on; }

DeviceBitmap& SurfaceCanvas::dc()
{
    // With persistent drawing on, any shown copy is discarded and drawing lands in the persistent
    // image; with it off, the first draw copies the persistent image, and later draws go to that
    // copy until refresh, cls, resize or a picture change drop it.
    if (m_autoRedraw) {
        m_shown.reset();
        return m_image;
    }
    if (!m_shown)
        m_shown = m_image;
    return *m_shown;
}

void SurfaceCanvas::setBackColor(uint32_t color)
{
    m_backColor = color;
    cls();
}

void SurfaceCanvas::cls()
{
    paintBackground(m_image);
    m_shown.reset();
    currentX = 0;
    currentY = 0;
    notify();
}

void SurfaceCanvas::paintPicture(const QImage& picture, const QRectF& target)
{
    dc().paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Same size at a whole-pixel position draws unscaled; a reduction to half or less in
        // either direction is prescaled smoothly to the rounded size, as 400x300 into 150x100 (400
        // >= 300); anything else the painter stretches.
        if (target.size() == QSizeF(picture.size()) && target.topLeft() == target.topLeft().toPoint())
            painter.drawImage(target.topLeft().toPoint(), picture);
        else if (picture.width() >= 2 * target.width() || picture.height() >= 2 * target.height())
            // Large reductions look better through the toolkit's smooth scaler.
            painter.drawImage(target.topLeft(),
                              picture.scaled(QSize(int(std::lround(target.width())),
                                                   int(std::lround(target.height()))),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            painter.drawImage(target, picture);
    });
    notify();
}

void SurfaceCanvas::paintPicture(const DeviceBitmap& picture, const QRectF& target)
{
    // A same-format picture placed at a whole-pixel position at its own size is copied raw with
    // BitBlt; anything else goes through the QImage path and its scaling.
    if (picture.format() == m_format && target == QRectF(target.topLeft().toPoint(), picture.size())) {
        const QPoint at = target.topLeft().toPoint();
        Raster::BitBlt(dc(), at.x(), at.y(), picture.width(), picture.height(), picture, 0, 0,
                       Raster::SRCCOPY);
        notify();
        return;
    }
    paintPicture(picture.toQImage(), target);
}

QFont SurfaceCanvas::deviceFont() const
{
    QFont font = m_font;
    // Scales points by dpi over 96 so text on a 96-dpi bitmap is as many pixels tall as on the
    // screen: 8.25 points at 120 dpi become 10.3125.
    if (m_dpi != kBitmapDpi)
        font.setPointSizeF(m_font.pointSizeF() * m_dpi / kBitmapDpi);
    return font;
}

void SurfaceCanvas::print(const QString& text)
{
    const QFont font = deviceFont();
    const QFontMetricsF metrics(font, &metricsDevice());
    const QPointF origin(currentX, currentY);
    dc().paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        if (!m_fontTransparent)
            painter.fillRect(QRectF(origin, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                             toQColor(m_backColor));
        painter.setPen(toQColor(m_foreColor));
        // drawText takes a baseline, so the top of the text cell is moved down by the ascent.
        painter.drawText(origin + QPointF(0, metrics.ascent()), text);
    });
    currentX = 0;
    currentY += metrics.height();
    notify();
}

double SurfaceCanvas::textWidth(const QString& text) const
{
    return QFontMetricsF(deviceFont(), &metricsDevice()).horizontalAdvance(text);
}

double SurfaceCanvas::textHeight(const QString&) const
{
    return QFontMetricsF(deviceFont(), &metricsDevice()).height();
}

uint32_t SurfaceCanvas::point(double x, double y) const
{
    // Coordinates are floored, so 2.9 reads pixel 2 and -0.5 reads pixel -1.
    return shown().pixel(int(std::floor(x)), int(std::floor(y)));
}

void SurfaceCanvas::pset(double x, double y, uint32_t color)
{
    dc().setPixel(int(std::floor(x)), int(std::floor(y)), color);
    notify();
}

void SurfaceCanvas::refresh()
{
    m_shown.reset();
    notify();
}

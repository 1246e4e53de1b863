/*
 * Places a SurfaceCanvas inside a widget with an optional two-pixel border. The widget converts
 * between twips or pixels and the canvas's pixel coordinates, and draws the canvas's shown bitmap
 * when it paints. Every drawing call and every geometry change first calls fitCanvas, so the
 * canvas always matches the widget's inner size even before a late resize event arrives. The
 * canvas's changed callback schedules repaints, and the mouse handlers turn pointer events into
 * scale-unit moves and left-button clicks.
 */
#include "PictureSurface.h"

#include "Screen.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// Width of the border on each side when the border style is nonzero.
constexpr int kBorderPixels = 2;
}

PictureSurface::PictureSurface(const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_canvas(Screen::pixelFormat(), Screen::dpiY(), Screen::systemPalette())
{
    setObjectName(name);
    setAccessibleName(name);
    // Qt skips erasing the background before paintEvent, which draws the canvas image itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves with no button held would never reach mouseMoveEvent.
    setMouseTracking(true);
    // Each change to the canvas schedules a repaint of the widget.
    m_canvas.changed = [this] { update(); };
    fitCanvas();
}

double PictureSurface::toPixelsX(double v) const
{
    // In twips at 96 dpi a pixel is 15 twips, so 1500 becomes 100 pixels; in pixel mode the value
    // passes through unchanged.
    return m_scaleMode == ScaleMode::Twips ? v / Screen::twipsPerPixelX() : v;
}
double PictureSurface::toPixelsY(double v) const
{
    return m_scaleMode == ScaleMode::Twips ? v / Screen::twipsPerPixelY() : v;
}
double PictureSurface::fromPixelsX(double px) const
{
    return m_scaleMode == ScaleMode::Twips ? px * Screen::twipsPerPixelX() : px;
}
double PictureSurface::fromPixelsY(double px) const
{
    return m_scaleMode == ScaleMode::Twips ? px * Screen::twipsPerPixelY() : px;
}

QRectF PictureSurface::toPixels(double x, double y, double width, double height) const
{
    return QRectF(toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height));
}

void PictureSurface::setBorderStyle(int style)
{
    // Any nonzero style gives the two-pixel border.
    m_border = style == 0 ? 0 : kBorderPixels;
    fitCanvas();
    update();
}

void PictureSurface::fitCanvas()
{
    // A hidden widget gets its resize event late: follow the size at once.
    m_canvas.resize(QSize(width() - 2 * m_border, height() - 2 * m_border));
}

void PictureSurface::moveTwips(double left, double top)
{
    // Direction 0 uses the horizontal scale and 1 the vertical; Screen::twipsToPixels rounds half
    // to even.
    move(Screen::twipsToPixels(left, 0), Screen::twipsToPixels(top, 1));
}

void PictureSurface::resizeTwips(double width, double height)
{
    // Negative sizes are clamped to zero, and the canvas is fitted now, since a hidden widget gets
    // its resize event late.
    resize(std::max(0, Screen::twipsToPixels(width, 0)), std::max(0, Screen::twipsToPixels(height, 1)));
    fitCanvas();
}

double PictureSurface::leftTwips() const { return Screen::pixelsToTwips(x(), 0); }
double PictureSurface::topTwips() const { return Screen::pixelsToTwips(y(), 1); }
double PictureSurface::widthTwips() const { return Screen::pixelsToTwips(width(), 0); }
double PictureSurface::heightTwips() const { return Screen::pixelsToTwips(height(), 1); }
// Inner pixels in the scale unit: 100 pixels wide with a border at 96 dpi in twips gives 96 times
// 15, which is 1440.
double PictureSurface::scaleWidth() const { return fromPixelsX(std::max(0, width() - 2 * m_border)); }
double PictureSurface::scaleHeight() const
{
    return fromPixelsY(std::max(0, height() - 2 * m_border));
}

void PictureSurface::setPicture(const QImage& picture)
{
    // With auto size on, the widget takes the picture's size plus the border, growing or
    // shrinking; a null picture leaves the size unchanged.
    if (m_autoSize && !picture.isNull()) {
        resize(picture.width() + 2 * m_border, picture.height() + 2 * m_border);
        fitCanvas();
    }
    m_canvas.setPicture(picture);
}

void PictureSurface::setPicture(const DeviceBitmap& picture)
{
    if (m_autoSize && !picture.isNull()) {
        resize(picture.width() + 2 * m_border, picture.height() + 2 * m_border);
        fitCanvas();
    }
    m_canvas.setPicture(picture);
}

void PictureSurface::cls()
{
    fitCanvas();
    m_canvas.cls();
    // Clearing also puts the text position back at the origin.
    currentX = 0;
    currentY = 0;
}

void PictureSurface::paintPicture(const QImage& picture, double x, double y, double width,
                                  double height)
{
    fitCanvas();
    m_canvas.paintPicture(picture, toPixels(x, y, width, height));
}

void PictureSurface::paintPicture(const DeviceBitmap& picture, double x, double y, double width,
                                  double height)
{
    fitCanvas();
    m_canvas.paintPicture(picture, toPixels(x, y, width, height));
}

void PictureSurface::print(const QString& text)
{
    fitCanvas();
    // The canvas keeps its position in pixels: the scale-unit position goes in, print advances it,
    // and the new pixel position is converted back.
    m_canvas.currentX = toPixelsX(currentX);
    m_canvas.currentY = toPixelsY(currentY);
    m_canvas.print(text);
    currentX = fromPixelsX(m_canvas.currentX);
    currentY = fromPixelsY(m_canvas.currentY);
}

double PictureSurface::textWidth(const QString& text) const
{
    return fromPixelsX(m_canvas.textWidth(text));
}

double PictureSurface::textHeight(const QString& text) const
{
    return fromPixelsY(m_canvas.textHeight(text));
}

uint32_t PictureSurface::point(double x, double y) const
{
    return m_canvas.point(toPixelsX(x), toPixelsY(y));
}

void PictureSurface::pset(double x, double y, uint32_t color)
{
    fitCanvas();
    m_canvas.pset(toPixelsX(x), toPixelsY(y), color);
}

void PictureSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The shown bitmap is drawn inside the border, at offset m_border on both axes.
    painter.drawImage(m_border, m_border, m_canvas.shown().toQImage());
    if (m_border > 0) {
        // A sunken frame, dark above and to the left.
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(outer.bottomLeft(), outer.bottomRight());
        painter.drawLine(outer.topRight(), outer.bottomRight());
    }
}

void PictureSurface::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the canvas follows the new size.
    QWidget::resizeEvent(event);
    fitCanvas();
}

// Pointer events stop here: a move over the surface must not also reach the
// window behind it, whose own handler would undo what this one did.
void PictureSurface::mouseMoveEvent(QMouseEvent* event)
{
    // Coordinates are taken relative to the inner area, so over the border they can be negative.
    const QPointF p = event->position() - QPointF(m_border, m_border);
    emit mouseMoved(fromPixelsX(p.x()), fromPixelsY(p.y()));
    event->accept();
}

void PictureSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    // Any release clears the pressed flag, so a left press followed by a right release emits no
    // click.
    m_pressed = false;
    // The release must come after a left press and land inside the widget, border included.
    if (wasPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

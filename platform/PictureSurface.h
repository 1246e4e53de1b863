#pragma once

#include "SurfaceCanvas.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>

// A picture surface: a widget over a canvas (see SurfaceCanvas) that shows
// what the canvas shows, keeps its geometry in twips and its drawing
// coordinates in its scale unit (twips or pixels), and takes the pointer
// events over it: they never reach the window behind it.
class PictureSurface : public QWidget {
    Q_OBJECT

public:
    enum class ScaleMode { Twips, Pixels };

    explicit PictureSurface(const QString& name, QWidget* parent = nullptr);

    SurfaceCanvas& canvas() { return m_canvas; }
    const SurfaceCanvas& canvas() const { return m_canvas; }

    // Units.
    void setScaleMode(ScaleMode mode) { m_scaleMode = mode; }
    ScaleMode scaleMode() const { return m_scaleMode; }
    double toPixelsX(double v) const;
    double toPixelsY(double v) const;
    double fromPixelsX(double px) const;
    double fromPixelsY(double px) const;

    // A border of two pixels on each side (1), or none (0).
    void setBorderStyle(int style);
    int borderStyle() const { return m_border > 0 ? 1 : 0; }

    // Outer geometry on the parent, in twips (whole pixels underneath).
    void moveTwips(double left, double top);
    void resizeTwips(double width, double height);
    double leftTwips() const;
    double topTwips() const;
    double widthTwips() const;
    double heightTwips() const;
    // Inner (drawing) size in the surface's own unit, and in pixels.
    double scaleWidth() const;
    double scaleHeight() const;
    QSize innerSize() const { return m_canvas.size(); }

    // Assigned picture: drawn at the origin at its own size under all drawing.
    void setPicture(const QImage& picture);
    void setPicture(const DeviceBitmap& picture);
    void clearPicture() { m_canvas.clearPicture(); }
    const DeviceBitmap& picture() const { return m_canvas.picture(); }
    bool hasPicture() const { return m_canvas.hasPicture(); }
    // Grow to an assigned picture's size (plus the border).
    void setAutoSize(bool on) { m_autoSize = on; }

    // Persistent drawing.
    void setAutoRedraw(bool on) { m_canvas.setAutoRedraw(on); }
    bool autoRedraw() const { return m_canvas.autoRedraw(); }
    const DeviceBitmap& image() const { return m_canvas.image(); }
    const DeviceBitmap& shownImage() const { return m_canvas.shown(); }
    // The device context: the bitmap drawing goes to.
    DeviceBitmap& dc() { return m_canvas.dc(); }

    // Colours, 0x00BBGGRR. Like a new background on a real surface, a new
    // back colour wipes what was drawn.
    void setBackColor(uint32_t color) { m_canvas.setBackColor(color); }
    uint32_t backColor() const { return m_canvas.backColor(); }
    void setForeColor(uint32_t color) { m_canvas.setForeColor(color); }
    uint32_t foreColor() const { return m_canvas.foreColor(); }
    void setFontTransparent(bool on) { m_canvas.setFontTransparent(on); }

    // Font (name and point size as the program sets them).
    QFont& textFont() { return m_canvas.font(); }
    const QFont& textFont() const { return m_canvas.font(); }
    void setFontName(const QString& name) { m_canvas.font().setFamily(name); }
    void setFontSize(double points) { m_canvas.font().setPointSizeF(points); }
    void setFontBold(bool on) { m_canvas.font().setBold(on); }
    void setFontItalic(bool on) { m_canvas.font().setItalic(on); }

    // Drawing, coordinates in the scale unit.
    double currentX = 0;
    double currentY = 0;
    void cls();
    void paintPicture(const QImage& picture, double x, double y, double width, double height);
    void paintPicture(const DeviceBitmap& picture, double x, double y, double width, double height);
    void print(const QString& text);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    uint32_t point(double x, double y) const;
    void pset(double x, double y, uint32_t color);
    // Repaint from the persistent image, wiping what was drawn with it off.
    void refresh() { m_canvas.refresh(); }

signals:
    void mouseMoved(double x, double y); // in the scale unit
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF toPixels(double x, double y, double width, double height) const;
    void fitCanvas();

    SurfaceCanvas m_canvas;
    ScaleMode m_scaleMode = ScaleMode::Twips;
    int m_border = 0; // pixels on each side
    bool m_autoSize = false;
    bool m_pressed = false;
};

#pragma once

#include "DeviceBitmap.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

// What a picture surface holds, without the widget: an assigned picture, the
// persistent image (the picture plus what was drawn while persistent drawing
// was on) and, while persistent drawing is off, the shown image (the
// persistent image plus what was drawn since the last refresh). Both images
// are device bitmaps in the display's format. Coordinates are pixels.
class SurfaceCanvas {
public:
    // dpi: the screen's dots per inch, which turns font points into pixels.
    explicit SurfaceCanvas(PixelFormat format, double dpi = 96, const LogicalPalette& palette = {});

    PixelFormat format() const { return m_format; }
    QSize size() const { return m_image.size(); }
    // A new size keeps what was drawn at the top left; new room shows the
    // background and the picture.
    void resize(QSize size);

    // The assigned picture, drawn at the origin under everything.
    void setPicture(const DeviceBitmap& picture);
    void setPicture(const QImage& picture);
    void clearPicture();
    const DeviceBitmap& picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

    void setAutoRedraw(bool on);
    bool autoRedraw() const { return m_autoRedraw; }
    const DeviceBitmap& image() const { return m_image; }
    const DeviceBitmap& shown() const { return m_shown ? *m_shown : m_image; }
    // The bitmap drawing goes to: the persistent image while persistent
    // drawing is on, the shown image while it is off.
    DeviceBitmap& dc();
    // The persistent image itself, for the platform's raw bitmap calls
    // whatever persistent drawing is set to. Whoever changes it refreshes
    // the canvas afterwards.
    DeviceBitmap& imageBitmap() { return m_image; }
    // The assigned picture's palette (8 bits per pixel); nullptr without a
    // picture.
    LogicalPalette* picturePalette() { return m_picture.isNull() ? nullptr : &m_picture.palette(); }

    // Colours, 0x00BBGGRR. A new background wipes what was drawn.
    void setBackColor(uint32_t color);
    uint32_t backColor() const { return m_backColor; }
    void setForeColor(uint32_t color) { m_foreColor = color; }
    uint32_t foreColor() const { return m_foreColor; }
    void setFontTransparent(bool on) { m_fontTransparent = on; }
    QFont& font() { return m_font; }
    const QFont& font() const { return m_font; }

    double currentX = 0;
    double currentY = 0;

    // The background and the picture again; the current position goes home.
    void cls();
    // The picture stretched over target (pixels); smooth for reductions.
    void paintPicture(const QImage& picture, const QRectF& target);
    void paintPicture(const DeviceBitmap& picture, const QRectF& target);
    // The text at the current position, whose top-left corner is the text's
    // cell; afterwards the position is at the start of the next line.
    void print(const QString& text);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    // The colour of one pixel of what is shown; CLR_INVALID outside.
    uint32_t point(double x, double y) const;
    void pset(double x, double y, uint32_t color);
    // Show the persistent image again, dropping what was drawn with it off.
    void refresh();

    // Called after every change of what is shown.
    std::function<void()> changed;

private:
    void paintBackground(DeviceBitmap& target) const;
    // The font as drawn on a bitmap (bitmaps draw at 96 dots per inch).
    QFont deviceFont() const;
    void notify()
    {
        if (changed)
            changed();
    }

    PixelFormat m_format;
    double m_dpi;
    LogicalPalette m_palette;
    DeviceBitmap m_picture;
    DeviceBitmap m_image;
    std::optional<DeviceBitmap> m_shown;
    bool m_autoRedraw = false;
    bool m_fontTransparent = true;
    uint32_t m_backColor = 0xFFFFFF;
    uint32_t m_foreColor = 0x000000;
    QFont m_font;
};

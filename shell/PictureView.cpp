/*
 * Holds one image and calls update on every change. The paint handler stretches the image to the
 * whole widget rectangle with smooth filtering, and paints nothing while the image is null.
 */
#include "PictureView.h"

#include <QPainter>

PictureView::PictureView(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAccessibleName(name); // it shows only a picture
}

void PictureView::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void PictureView::clearPicture()
{
    m_picture = QImage();
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

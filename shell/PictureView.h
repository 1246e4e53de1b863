#pragma once

#include <QImage>
#include <QWidget>

// A picture view: shows its picture stretched to its own size, whatever the
// picture's proportions, and nothing (what lies behind shows through) while
// it has none. Holds just the one picture it shows.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(const QString& name, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void clearPicture();
    const QImage& picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

/*
 * Gives each command-line test its own folders and synthetic pictures. The constructor makes src
 * and out inside a temporary directory. photoLike fills a seeded colour gradient and then paints
 * an ellipse and a rectangle, so encoded output depends on the content. filesIn lists a folder's
 * files by name, hidden and system files included, but not subfolders.
 */
#include "CliFolders.h"

#include <QDir>
#include <QPainter>

CliFolders::CliFolders()
    : src(folder(QStringLiteral("src")))
    , out(folder(QStringLiteral("out")))
{
}

QString CliFolders::folder(const QString& relative) const
{
    const QString made = m_dir.filePath(relative);
    QDir().mkpath(made);
    return made;
}

QImage photoLike(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                qRgb((x * 255 / size.width() + seed * 40) % 256, (y * 255 / size.height()) % 256,
                    ((x + y) * 3 + seed * 90) % 256));
    QPainter painter(&image);
    painter.setBrush(QColor(250, 250, 240));
    painter.drawEllipse(
        QRect(size.width() / 5, size.height() / 4, size.width() / 3, size.height() / 3));
    painter.fillRect(
        QRect(size.width() / 2, size.height() / 2, size.width() / 4, size.height() / 5),
        QColor(20, 40, 160));
    return image;
}

void writePhoto(const QString& path, QSize size, const char* format, int seed)
{
    writeImage(path, photoLike(size, seed), format);
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

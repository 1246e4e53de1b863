#pragma once

#include "TestSupport.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// The folders of one test's job: an empty Lumaro home (also this process's,
// for windows run here), a source and a target folder, and pictures with
// enough going on in them that any difference in the work shows in the bytes.
class CliFolders {
    // First: the folders below are made in it.
    TempHome m_home;
    QTemporaryDir m_dir;

public:
    CliFolders();

    QString home() const { return m_home.path(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // A new empty folder below the test's folder.
    QString folder(const QString& relative) const;

    const QString src;
    const QString out;
};

QImage photoLike(QSize size, int seed);
void writePhoto(const QString& path, QSize size, const char* format, int seed = 0);
// The plain files of a folder, by name.
QStringList filesIn(const QString& folder);

// GoogleTest shows Qt's strings as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (const QString& text : list) {
        *os << ' ';
        PrintTo(text, os);
    }
    *os << " }";
}

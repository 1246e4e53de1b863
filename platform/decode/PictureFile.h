#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

// A picture file open for reading: checked once to be a plain file (not a
// folder, a pipe or a device) no larger than the budget, then read from its
// start, in parts or to its end. Failures name the file.
class PictureFile {
public:
    static std::variant<std::unique_ptr<PictureFile>, Failure> open(
        const QString& path, qint64 maxBytes);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    int descriptor() const { return m_descriptor; }
    // Appends up to `count` more bytes (fewer at the end of the file).
    std::optional<Failure> read(qint64 count, QByteArray& bytes);
    // Appends everything left. Reads to the end rather than to the size the
    // file had when it was opened: files under /proc say 0 and hold more, and
    // a file can grow while it is read.
    std::optional<Failure> readToEnd(QByteArray& bytes);

private:
    PictureFile(int descriptor, const QString& path, qint64 maxBytes);
    // Reads up to `count` bytes into place: how many came, or the failure.
    std::variant<qint64, Failure> readInto(char* destination, qint64 count);

    int m_descriptor;
    QString m_path;
    qint64 m_maxBytes;
    qint64 m_read = 0;
};

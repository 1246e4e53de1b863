#pragma once

#include <QSize>
#include <QString>

class DeviceBitmap;

// The temporary bitmap file of one picture of a run. It is deleted on every
// way out (a failed write, a failed re-encode, an exception in the tool's
// work) unless the re-encode took it over.
class TemporaryOutput {
public:
    explicit TemporaryOutput(QString path);
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    // Saves the bitmap as the file (again, when called a second time).
    // Throws RuntimeError naming the file.
    void write(const DeviceBitmap& bitmap);

    const QString& path() const { return m_path; }
    bool written() const { return m_written; }
    // The size of the picture last written.
    QSize size() const { return m_size; }

    // Deletes the file now. Throws RuntimeError when it cannot be deleted.
    void remove();

private:
    QString m_path;
    QSize m_size;
    bool m_written = false;
};

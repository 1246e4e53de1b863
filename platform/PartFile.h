#pragma once

#include "ByteSink.h"
#include "Failure.h"

#include <QString>

#include <memory>

// A file that grows in steps and appears under its name only when it is
// whole: the bytes go to path + ".part", every write is checked, and
// commit() syncs (when asked), compares the size on disk with what was
// written, closes and renames the ".part" file over the name. A file that
// was not committed (a failed step, an abandon, destruction) leaves no
// ".part" behind, and a file that stood under the name stays as it was.
class PartFile {
public:
    enum class Durability {
        Synced, // the bytes reach the disk before the rename (files the user keeps)
        Unsynced, // temporary files, deleted moments later
    };

    // Opens path + ".part"; nullptr and the failure when it cannot.
    static std::unique_ptr<PartFile> open(const QString& path, MaybeFailure& failure);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const QString& path() const { return m_path; }
    int64_t written() const { return m_written; }

    // A failed write abandons the file; so does any step after a failure,
    // which returns that first failure again.
    MaybeFailure write(const char* data, int64_t size);
    // Puts the file under its name; on failure the file is abandoned.
    MaybeFailure commit(Durability durability = Durability::Synced);
    // Removes the ".part" file; nothing appears under the name.
    void abandon();

private:
    PartFile(QString path, std::unique_ptr<ByteSink> sink);
    MaybeFailure finish(Durability durability);
    MaybeFailure fail(const Failure& failure);

    QString m_path;
    std::unique_ptr<ByteSink> m_sink;
    int64_t m_written = 0;
    bool m_partLeft = true; // a ".part" file may stand beside the name
    MaybeFailure m_failure; // the first failure; every later step repeats it
};

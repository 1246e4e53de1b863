#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QString>

// Writes a whole file so that nothing broken is ever seen under its name:
// the bytes go to path + ".part", every write is checked, the size on disk
// is compared with what was written, and only then the ".part" file is
// renamed over the name. On any failure the ".part" file is removed and a
// file that stood under the name before is left as it was.
namespace FileWriter {

enum class Durability {
    Synced, // the bytes reach the disk before the rename (files the user keeps)
    Unsynced, // temporary files, deleted moments later
};

MaybeFailure writeFile(const QString& path, const QByteArray& bytes,
                       Durability durability = Durability::Synced);

} // namespace FileWriter

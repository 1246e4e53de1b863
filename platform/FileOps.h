#pragma once

#include "Failure.h"

#include <QString>

// File operations that return why they failed, naming the file.
namespace FileOps {

// Renames from -> to, never replacing an existing file.
MaybeFailure renameNoReplace(const QString& from, const QString& to);

// Deletes a file.
MaybeFailure deleteFile(const QString& path);

} // namespace FileOps

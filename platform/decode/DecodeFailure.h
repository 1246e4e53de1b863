#pragma once

#include "Failure.h"

#include <QString>

// The failures a picture decode reports. Each names the file and exists in
// both languages; a library's own message is quoted inside both.
namespace DecodeFailure {

Failure fileNotFound(const QString& path);
Failure notAFile(const QString& path);
Failure cannotRead(const QString& path, int error);
Failure fileTooLarge(const QString& path, qint64 bytes);
Failure notAPicture(const QString& path);
Failure tooLarge(const QString& path, qint64 width, qint64 height);
Failure damaged(const QString& path, const LocalText& why);
Failure outOfMemory(const QString& path);
// A file that may well be whole but that Lumaro does not decode.
Failure cannotOpen(const QString& path, const LocalText& why);
Failure tooManyScans(const QString& path, int limit);

// Why a header shows the data cannot be whole.
LocalText endsEarly();
LocalText badHeader();
LocalText noPicture();
LocalText unsupportedKind();
// A library's message, the same in both languages.
LocalText quoted(const QString& message);

} // namespace DecodeFailure

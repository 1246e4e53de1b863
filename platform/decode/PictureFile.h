#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QString>

#include <variant>

// Reads a whole picture file into memory, so that it is read once and the
// decoders never meet a file that changes under them. Refuses what is not a
// plain file (a folder, a pipe, a device) and what holds more than maxBytes.
// Failures name the file.
std::variant<QByteArray, Failure> readPictureFile(const QString& path, qint64 maxBytes);

#pragma once

#include "ToolProfile.h"

#include <QString>

class TemporaryOutput;

// Names and the second stage of a tool's output: ReencodeOutput reads the
// temporary bitmap with FreeImage, encodes it in the source's format and
// writes it under its final name.
namespace OutputWriter {

QString temporaryPath(const ToolProfile& profile, const QString& targetFolder,
                      const QString& baseName);
QString finalPath(const ToolProfile& profile, const QString& targetFolder,
                  const QString& baseName, const QString& extension);

// The FreeImage format a final file of this (lower-case) extension is saved in.
int formatFor(const QString& extension);

// Re-encodes the temporary bitmap into the final file and deletes the
// temporary file. The bitmap must be the one that was written (24 bits per
// pixel, its size); the final file appears whole or not at all, and an
// earlier final file of the same name stays as it was on failure. Throws
// RuntimeError naming the file.
void ReencodeOutput(TemporaryOutput& temporary, const QString& finalPath,
                    const QString& extension);

} // namespace OutputWriter

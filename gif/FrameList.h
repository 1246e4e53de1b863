#pragma once

#include <QString>

#include <cstdint>

// Which files of a folder become frames of the animated GIF, and how the
// list holds them: shared by the window and the command line.
namespace FrameList {

// The output file, in the folder shown.
inline constexpr const char* kOutputName = "Lumaro-anim.gif";

// ".bmp" and ".jpg" only, by the extension from the last dot, lower-cased.
bool isFramePicture(const QString& fileName);

// The entry of a listed picture: the folder as its box shows it, the
// separator and the name, joined as they stand (the root gives "//name").
QString entryText(const QString& folderText, const QString& fileName);

// The output path for the folder shown, joined the same way.
QString outputPath(const QString& folderText);

// A frame's delay from the delay box's text: its whole-number value kept to
// its low 16 bits, and 1 when that is 0.
uint16_t delayFor(const QString& delayText);

} // namespace FrameList

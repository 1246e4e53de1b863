#pragma once

#include "GdipStatus.h"

#include <QString>

#include <cstdint>
#include <vector>

// Images of the graphics-library stand-in, named by handles. Every operation
// returns a status; an operation on handle 0 (the empty image) or on a
// handle that was disposed of returns InvalidParameter (2).
namespace gdiplus {

using ImageHandle = uint32_t; // 0: no image

// Decodes a picture file (JPEG, BMP, PNG with its alpha, GIF, TIFF, ...; the
// format is read from the content, not the name). Files that are missing,
// unreadable, not a picture, damaged or too large to decode within the
// memory budget are refused with a status, never decoded in part.
Status GdipLoadImageFromFile(const QString& path, ImageHandle* image);
// Releases the image (and abandons a multi-frame file it still holds open).
// It is released even when the library was shut down meanwhile; the call
// then returns NotInitialized.
Status GdipDisposeImage(ImageHandle image);

Status GdipGetImageWidth(ImageHandle image, uint32_t* width);
Status GdipGetImageHeight(ImageHandle image, uint32_t* height);
// The size in pixels, as the library's floating-point values.
Status GdipQueryDimensions(ImageHandle image, float* width, float* height);
// The pixel-format code of the decoded file (PixelFormats.h).
Status GdipQueryPixelFormat(ImageHandle image, int32_t* format);

// Property items: an identifier, a type, and the value's bytes.
namespace PropertyType {
inline constexpr uint16_t Byte = 1;
inline constexpr uint16_t Ascii = 2;
inline constexpr uint16_t Short = 3; // 16-bit unsigned
inline constexpr uint16_t Long = 4; // 32-bit unsigned
inline constexpr uint16_t Rational = 5;
inline constexpr uint16_t Undefined = 7;
inline constexpr uint16_t SignedLong = 9; // 32-bit signed
inline constexpr uint16_t SignedRational = 10;
} // namespace PropertyType

namespace PropertyTag {
inline constexpr uint32_t FrameDelay = 0x5100; // hundredths of a second, one value per frame
inline constexpr uint32_t LoopCount = 0x5101; // 0: repeat endlessly
} // namespace PropertyTag

// A property item as it is handed to the library: the value is length bytes
// at value, little-endian, owned by the caller (the library copies them).
struct PropertyRecord {
    uint32_t id = 0;
    uint32_t length = 0;
    uint16_t type = 0;
    const void* value = nullptr;
};

// Sets (or replaces) a property item. The length must be a whole number of
// the type's elements.
Status GdipSetPropertyItem(ImageHandle image, const PropertyRecord* item);
// Reads one back; PropertyNotFound when the image has no item of that id.
Status GdipQueryPropertyItem(ImageHandle image, uint32_t id, uint16_t* type,
                             std::vector<uint8_t>* bytes);

} // namespace gdiplus

namespace gdiplus {
// Images not yet disposed of: tests check that every path releases its own.
int liveImageCount();
} // namespace gdiplus

#pragma once

#include "GdipStatus.h"
#include "Guid.h"

#include <cstdint>

// The list of image encoders the stand-in offers, and the identifiers a
// save names an encoder by.
namespace gdiplus {

struct EncoderRecord {
    Guid classId; // what a save names the encoder by
    Guid formatId;
    const char16_t* codecName = nullptr; // zero-terminated; valid for the life of the program
    const char16_t* formatDescription = nullptr;
    const char16_t* extensions = nullptr; // file-name patterns separated by ";", "*.GIF"
    const char16_t* mimeType = nullptr;
    uint32_t flags = 0;
    uint32_t version = 1;
};

// The number of encoders and the bytes a caller reserves for their records.
Status GdipGetImageEncodersSize(uint32_t* count, uint32_t* byteSize);
// Copies the records into encoders, which holds byteSize bytes; count and
// byteSize as GdipGetImageEncodersSize reported them.
Status GdipGetImageEncoders(uint32_t count, uint32_t byteSize, EncoderRecord* encoders);

enum class EncoderFormat { None, Bmp, Jpeg, Gif, Tiff, Png };
// The format of the encoder with that class identifier; None for no encoder.
EncoderFormat encoderFormatOf(const Guid& classId);

} // namespace gdiplus

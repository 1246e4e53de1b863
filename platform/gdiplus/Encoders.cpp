/*
 * Serves a fixed table of five encoders. GdipGetImageEncodersSize reports the count and the bytes
 * to reserve; GdipGetImageEncoders fills the caller's array with records built from the table;
 * encoderFormatOf maps a class identifier back to its format. Callers make the size call first,
 * then pass the same count and byte size to the fill call. All strings are literals, so the
 * records point into storage that lasts the whole program.
 */
#include "Encoders.h"

#include "Startup.h"

#include <array>

namespace gdiplus {

namespace {

// One table row; the identifiers are kept as text and parsed each time they are needed.
struct Entry {
    EncoderFormat format;
    const char* classId;
    const char* formatId;
    const char16_t* codecName;
    const char16_t* description;
    const char16_t* extensions;
    const char16_t* mimeType;
};

// The identifiers are Lumaro's own.
constexpr std::array<Entry, 5> kEncoders {{
    {EncoderFormat::Bmp, "{2E20E172-0CA4-48B6-B459-9DAD55803303}",
     "{1E5E7F24-2DB8-41BF-9F90-93285F0441D0}", u"Lumaro BMP encoder", u"BMP",
     u"*.BMP;*.DIB;*.RLE", u"image/bmp"},
    {EncoderFormat::Jpeg, "{CFEC09CB-58E3-4DF1-998B-051D6D7B0550}",
     "{F4C2E5B2-C78B-416A-9437-209929A141D6}", u"Lumaro JPEG encoder", u"JPEG",
     u"*.JPG;*.JPEG;*.JPE;*.JFIF", u"image/jpeg"},
    {EncoderFormat::Gif, "{B9741D24-99D6-4476-BAC4-B53C53D5CA0D}",
     "{DBBDEB1A-144C-4348-A4F4-424E94D0A1C0}", u"Lumaro GIF encoder", u"GIF", u"*.GIF",
     u"image/gif"},
    {EncoderFormat::Tiff, "{8F810919-FF2C-4065-AD2E-4D82C775A5C7}",
     "{BBDB1EA8-2CDC-400E-BBF6-28AD906D1956}", u"Lumaro TIFF encoder", u"TIFF",
     u"*.TIF;*.TIFF", u"image/tiff"},
    {EncoderFormat::Png, "{1B55C70C-8B2F-4B8F-8A64-DA38FD36E3DE}",
     "{FCE00476-86A0-405B-95F5-60730E3F74CE}", u"Lumaro PNG encoder", u"PNG", u"*.PNG",
     u"image/png"},
}};

// flags and version keep EncoderRecord's defaults of 0 and 1.
EncoderRecord recordOf(const Entry& entry)
{
    EncoderRecord record;
    record.classId = Guid::fromString(QLatin1String(entry.classId));
    record.formatId = Guid::fromString(QLatin1String(entry.formatId));
    record.codecName = entry.codecName;
    record.formatDescription = entry.description;
    record.extensions = entry.extensions;
    record.mimeType = entry.mimeType;
    return record;
}

} // namespace

Status GdipGetImageEncodersSize(uint32_t* count, uint32_t* byteSize)
{
    // The outputs are zeroed after the null check but before the startup check, so a caller
    // refused with NotInitialized still reads zero for both.
    if (!count || !byteSize)
        return InvalidParameter;
    *count = *byteSize = 0;
    if (!isRunning())
        return NotInitialized;
    *count = uint32_t(kEncoders.size());
    *byteSize = uint32_t(kEncoders.size() * sizeof(EncoderRecord));
    return Success;
}

Status GdipGetImageEncoders(uint32_t count, uint32_t byteSize, EncoderRecord* encoders)
{
    if (!isRunning())
        return NotInitialized;
    // count must be exactly five; a bigger count is refused even though a byteSize larger than
    // needed is accepted.
    if (!encoders || count != kEncoders.size())
        return InvalidParameter;
    if (byteSize < kEncoders.size() * sizeof(EncoderRecord))
        return InsufficientBuffer;
    for (size_t i = 0; i < kEncoders.size(); ++i)
        encoders[i] = recordOf(kEncoders[i]);
    return Success;
}

// Needs no startup. Each call parses every row's class identifier and compares it in table order,
// so an unknown identifier falls through all five to None.
EncoderFormat encoderFormatOf(const Guid& classId)
{
    for (const Entry& entry : kEncoders)
        if (Guid::fromString(QLatin1String(entry.classId)) == classId)
            return entry.format;
    return EncoderFormat::None;
}

} // namespace gdiplus

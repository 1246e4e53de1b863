#pragma once

#include "EncoderParameters.h"
#include "GdipImage.h"
#include "Guid.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

class cGDIP;

// One image of the graphics library, owned: loaded from a file, given
// property items, saved alone or as the first frame of a multi-frame file.
// Every library call passes its status through CheckStatus, which keeps it
// as CurErr and reports a failure through gdip's Error event.
class cBitmap {
public:
    cBitmap() = default;
    ~cBitmap();
    cBitmap(const cBitmap&) = delete;
    cBitmap& operator=(const cBitmap&) = delete;

    // The receiver of error reports; may be empty (then nothing is reported).
    QPointer<cGDIP> gdip;

    // Decodes the file, then reads the pixel format and the dimensions (each
    // checked, so a failed load reports three failures). The status of the
    // load itself.
    int32_t LoadFromFile(const QString& sFilename);

    gdiplus::ImageHandle Handle() const { return m_image; }
    // Replaces the handle; the old image is not released.
    void setHandle(gdiplus::ImageHandle lHandle) { m_image = lHandle; }

    // Property ePropTag of type 9 (signed 32-bit) holding every element.
    int32_t SetPropertyItemArray(uint32_t ePropTag, const std::vector<int32_t>& lParams);
    // Property ePropTag of type 1, 3 or 4 holding the low 1, 2 or 4 bytes of
    // lValue; any other type does nothing and returns 0.
    int32_t SetPropertyItem(uint32_t ePropTag, uint32_t ePropTagType, int32_t lValue);

    int32_t SaveToFile(const QString& sFilename, const gdiplus::Guid& encoder,
                       const gdiplus::EncoderParameterBlock* parameters);
    // Appends the image lImage to the file this image was saved to.
    int32_t SaveAddImage(gdiplus::ImageHandle lImage, const gdiplus::EncoderParameterBlock& parameters);
    // Passes parameters to that file without an image (the final flush).
    int32_t SaveAdd(const gdiplus::EncoderParameterBlock& parameters);

    int32_t CurErr() const { return m_lastStatus; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    int32_t PixelFormat() const { return m_pixelFormat; }

    void Dispose();

private:
    int32_t CheckStatus(int32_t status);
    void ReadDimensions();
    void ReadPixelFormat();
    static uint32_t PropertyTypeSize(uint32_t type);

    gdiplus::ImageHandle m_image = 0;
    int32_t m_lastStatus = 0;
    int32_t m_pixelFormat = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<uint8_t> m_propertyBuffer;
};

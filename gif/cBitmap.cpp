/*
 * Wraps one image handle of the graphics library. Every library call goes through CheckStatus,
 * which records the status for CurErr and reports a failure to gdip. Writing an animation needs
 * this order: LoadFromFile, then the property setters, then SaveToFile, then SaveAddImage for each
 * further frame, and SaveAdd last to finish the file.
 */
#include "cBitmap.h"

#include "GdipSave.h"
#include "cGDIP.h"

#include <cmath>

cBitmap::~cBitmap() { Dispose(); }

int32_t cBitmap::CheckStatus(int32_t status)
{
    m_lastStatus = status;
    // Success is never reported, and once the cGDIP object is gone the QPointer is null, so
    // failures are only recorded.
    if (status != gdiplus::Success && gdip)
        gdip->error(status, QStringLiteral("cBitmap"));
    return status;
}

int32_t cBitmap::LoadFromFile(const QString& sFilename)
{
    // An image still held would be lost with its handle (and with it any
    // file it holds open), so it goes first.
    Dispose();
    const int32_t status = CheckStatus(gdiplus::GdipLoadImageFromFile(sFilename, &m_image));
    // These queries run even after a failed load, each with its own checked status.
    ReadPixelFormat();
    ReadDimensions();
    return status;
}

void cBitmap::ReadPixelFormat()
{
    int32_t format = 0;
    CheckStatus(gdiplus::GdipQueryPixelFormat(m_image, &format));
    m_pixelFormat = format;
}

void cBitmap::ReadDimensions()
{
    float width = 0;
    float height = 0;
    CheckStatus(gdiplus::GdipQueryDimensions(m_image, &width, &height));
    // The library gives floating-point sizes, which are rounded to the nearest pixel, so 99.5
    // becomes 100.
    m_width = int32_t(std::lround(width));
    m_height = int32_t(std::lround(height));
}

uint32_t cBitmap::PropertyTypeSize(uint32_t type)
{
    switch (type) {
    case gdiplus::PropertyType::Byte:
        return 1;
    case gdiplus::PropertyType::Short:
        return 2;
    case gdiplus::PropertyType::Long:
        return 4;
    default:
        // A return of 0 makes SetPropertyItem skip the property.
        return 0;
    }
}

int32_t cBitmap::SetPropertyItemArray(uint32_t ePropTag, const std::vector<int32_t>& lParams)
{
    // The member buffer is reused by every setter and resized each time; an empty list gives a
    // property of length 0.
    m_propertyBuffer.resize(lParams.size() * 4);
    for (size_t i = 0; i < lParams.size(); ++i)
        for (size_t b = 0; b < 4; ++b)
            m_propertyBuffer[4 * i + b] = uint8_t(uint32_t(lParams[i]) >> (8 * b));
    gdiplus::PropertyRecord item;
    item.id = ePropTag;
    item.length = uint32_t(m_propertyBuffer.size());
    item.type = gdiplus::PropertyType::SignedLong;
    item.value = m_propertyBuffer.data();
    return CheckStatus(gdiplus::GdipSetPropertyItem(m_image, &item));
}

int32_t cBitmap::SetPropertyItem(uint32_t ePropTag, uint32_t ePropTagType, int32_t lValue)
{
    const uint32_t size = PropertyTypeSize(ePropTagType);
    if (size == 0)
        return 0;
    m_propertyBuffer.resize(size);
    for (uint32_t b = 0; b < size; ++b)
        m_propertyBuffer[b] = uint8_t(uint32_t(lValue) >> (8 * b));
    gdiplus::PropertyRecord item;
    item.id = ePropTag;
    item.length = size;
    item.type = uint16_t(ePropTagType);
    item.value = m_propertyBuffer.data();
    return CheckStatus(gdiplus::GdipSetPropertyItem(m_image, &item));
}

int32_t cBitmap::SaveToFile(const QString& sFilename, const gdiplus::Guid& encoder,
                            const gdiplus::EncoderParameterBlock* parameters)
{
    return CheckStatus(gdiplus::GdipSaveImageToFile(m_image, sFilename, encoder, parameters));
}

int32_t cBitmap::SaveAddImage(gdiplus::ImageHandle lImage,
                              const gdiplus::EncoderParameterBlock& parameters)
{
    return CheckStatus(gdiplus::GdipSaveAddImage(m_image, lImage, &parameters));
}

int32_t cBitmap::SaveAdd(const gdiplus::EncoderParameterBlock& parameters)
{
    return CheckStatus(gdiplus::GdipSaveAdd(m_image, &parameters));
}

void cBitmap::Dispose()
{
    if (m_image != 0) {
        gdiplus::GdipDisposeImage(m_image);
        // Clearing the handle lets Dispose run again, as the destructor and LoadFromFile do,
        // without releasing the image twice.
        m_image = 0;
    }
}

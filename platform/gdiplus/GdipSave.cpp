/*
 * Implements the three save calls on top of the image table: a one-shot save, and the open, append
 * and flush sequence for multi-frame GIFs. Each call first resolves the handle, then reads the
 * parameter block through readSaveFlag, which accepts only the save-flag parameter. The
 * multi-frame state lives in the image's session. GdipSaveImageToFile with MultiFrame creates it,
 * GdipSaveAddImage writes frames through it, and GdipSaveAdd with Flush finishes it and drops it.
 * A save on an image that still holds a session returns WrongState.
 */
#include "GdipSave.h"

#include "Encoders.h"
#include "Image.h"
#include "MultiFrameSession.h"
#include "Startup.h"
#include "StillEncoder.h"

#include <optional>

namespace gdiplus {

namespace {

// The save flag a parameter block carries, if any. A parameter other than
// the save flag is one this library does not implement.
Status readSaveFlag(const EncoderParameterBlock* block, std::optional<int32_t>& flag)
{
    // The flag is reset so that a missing or empty block means no flag.
    flag.reset();
    if (!block || block->count == 0)
        return Success;
    if (!block->parameters)
        return InvalidParameter;
    // Every parameter must be the save flag. When there are several, the value of the last one is
    // kept.
    for (uint32_t i = 0; i < block->count; ++i) {
        const EncoderParameter& parameter = block->parameters[i];
        if (parameter.id != saveFlagParameter())
            return NotImplemented;
        if (parameter.valueType != ValueTypeLong || parameter.valueCount != 1 || !parameter.value)
            return InvalidParameter;
        // Reading one int32 here relies on the type and count checks just above.
        flag = *static_cast<const int32_t*>(parameter.value);
    }
    return Success;
}

} // namespace

Status GdipSaveImageToFile(ImageHandle handle, const QString& path, const Guid& encoder,
                           const EncoderParameterBlock* parameters)
{
    Image* image = nullptr;
    if (const Status status = lookUpImage(handle, image))
        return status;
    const EncoderFormat format = encoderFormatOf(encoder);
    if (path.isEmpty() || format == EncoderFormat::None)
        return InvalidParameter;
    std::optional<int32_t> flag;
    if (const Status status = readSaveFlag(parameters, flag))
        return status;
    // This is checked after the parameters, so a bad block is reported first. A plain save is
    // refused as well while a session is open.
    if (image->session)
        return WrongState; // it still holds another file open
    if (!flag)
        return format == EncoderFormat::Gif ? saveGif(*image, path)
                                            : saveStill(*image, format, path);
    if (*flag != SaveFlag::MultiFrame)
        return InvalidParameter;
    if (format != EncoderFormat::Gif)
        return NotImplemented;
    Status status = Success;
    // On failure open returns nullptr, so the image is left without a session.
    image->session = MultiFrameSession::open(path, *image, status);
    return status;
}

Status GdipSaveAddImage(ImageHandle handle, ImageHandle newHandle,
                        const EncoderParameterBlock* parameters)
{
    Image* image = nullptr;
    if (const Status status = lookUpImage(handle, image))
        return status;
    // This handle is looked up directly in the table, because the running check was already made
    // for the first handle.
    Image* frame = images().find(newHandle);
    if (!frame)
        return InvalidParameter;
    std::optional<int32_t> flag;
    if (const Status status = readSaveFlag(parameters, flag))
        return status;
    // An absent flag compares unequal here, so a missing flag also gives InvalidParameter.
    if (flag != SaveFlag::FrameDimensionTime)
        return InvalidParameter;
    if (!image->session)
        return WrongState;
    const Status status = image->session->append(*frame);
    if (status)
        image->session.reset(); // a file missing a frame is no file: abandon it
    return status;
}

Status GdipSaveAdd(ImageHandle handle, const EncoderParameterBlock* parameters)
{
    Image* image = nullptr;
    if (const Status status = lookUpImage(handle, image))
        return status;
    std::optional<int32_t> flag;
    if (const Status status = readSaveFlag(parameters, flag))
        return status;
    if (flag != SaveFlag::Flush)
        return InvalidParameter;
    if (!image->session)
        return WrongState;
    const Status status = image->session->finish();
    // The session is dropped whatever finish returned. Destroying it destroys its writer, which
    // abandons any part file that was not committed.
    image->session.reset();
    return status;
}

} // namespace gdiplus

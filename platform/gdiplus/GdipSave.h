#pragma once

#include "EncoderParameters.h"
#include "GdipImage.h"
#include "GdipStatus.h"
#include "Guid.h"

#include <QString>

// Saving images with an encoder of the list (Encoders.h). Every file is
// written beside its name as name + ".part" with checked writes and appears
// under the name only when it is whole; a failure leaves no partial file and
// an earlier file of that name as it was.
namespace gdiplus {

// Saves the image to path. Without a save flag the whole file is written
// at once. With the save flag MultiFrame (GIF only) the file is opened and
// the image written as its first frame; the image then holds the file open
// until a flush or its disposal.
Status GdipSaveImageToFile(ImageHandle image, const QString& path, const Guid& encoder,
                           const EncoderParameterBlock* parameters);
// Appends newImage as the next frame of the file image holds open (save flag
// FrameDimensionTime). A failure abandons the file.
Status GdipSaveAddImage(ImageHandle image, ImageHandle newImage,
                        const EncoderParameterBlock* parameters);
// With the save flag Flush: finishes the file image holds open and puts it
// under its name.
Status GdipSaveAdd(ImageHandle image, const EncoderParameterBlock* parameters);

} // namespace gdiplus

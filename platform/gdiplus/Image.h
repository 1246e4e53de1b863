#pragma once

#include "GdipImage.h"
#include "HandleTable.h"

#include <QImage>

#include <map>
#include <memory>

namespace gdiplus {

class MultiFrameSession;

// One image of the library. Internal to the stand-in.
struct Image {
    Image();
    ~Image();

    // RGB32 for opaque pictures, ARGB32 (not premultiplied) with alpha.
    QImage pixels;
    int32_t pixelFormat = 0;

    struct Property {
        uint16_t type = 0;
        std::vector<uint8_t> bytes;
    };
    std::map<uint32_t, Property> properties;

    // The multi-frame file this image was saved to, open until the flush.
    std::unique_ptr<MultiFrameSession> session;
};

HandleTable<Image>& images();

// The live image of a handle: NotInitialized while the library is not
// started, InvalidParameter for a handle that is no image.
Status lookUpImage(ImageHandle handle, Image*& image);

} // namespace gdiplus

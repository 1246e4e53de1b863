/*
 * Keeps decoded pictures in one process-wide handle table and answers the status-returning calls
 * on them. Loading decodes a file and stores the pixels and the file's pixel-format code in a new
 * Image, then adds that Image to the table. Each query resolves its handle through lookUpImage,
 * which refuses while the library is not running or when the handle is not in the table. The out
 * parameters are set to a neutral value first, so a failed call leaves 0 or Unknown in them.
 * Property items are kept per image as a type plus copied bytes, keyed by id. Disposal takes the
 * Image out of the table, and its destructor then releases the pixels and any open multi-frame
 * session.
 */
#include "GdipImage.h"

#include "Image.h"
#include "ImageDecoder.h"
#include "MultiFrameSession.h"
#include "PixelFormats.h"
#include "Startup.h"

namespace gdiplus {

Image::Image() = default;
Image::~Image() = default;

HandleTable<Image>& images()
{
    // A function-local static, built on first use and shared by every call in the process.
    static HandleTable<Image> table;
    return table;
}

int liveImageCount() { return int(images().size()); }

Status lookUpImage(ImageHandle handle, Image*& image)
{
    // Cleared before any check, so a caller never keeps a pointer from an earlier call when this
    // one fails.
    image = nullptr;
    // Tested before the lookup, so a stopped library reports NotInitialized even for a handle that
    // is still in the table.
    if (!isRunning())
        return NotInitialized;
    image = images().find(handle);
    return image ? Success : InvalidParameter;
}

namespace {

// Bytes in one element of a property type; 0 for types without a fixed one.
uint32_t elementSize(uint16_t type)
{
    // The size is used to check that an item's length is a whole number of elements. For example,
    // a Short item of 6 bytes holds three values.
    switch (type) {
    case PropertyType::Byte:
    case PropertyType::Ascii:
    case PropertyType::Undefined:
        return 1;
    case PropertyType::Short:
        return 2;
    case PropertyType::Long:
    case PropertyType::SignedLong:
        return 4;
    case PropertyType::Rational:
    case PropertyType::SignedRational:
        return 8;
    // Any other type gives 0, which GdipSetPropertyItem turns into PropertyNotSupported.
    default:
        return 0;
    }
}

} // namespace

Status GdipLoadImageFromFile(const QString& path, ImageHandle* image)
{
    // The handle is cleared as soon as the pointer is known good, so every later failure leaves 0
    // behind.
    if (!image)
        return InvalidParameter;
    *image = 0;
    if (!isRunning())
        return NotInitialized;
    if (path.isEmpty())
        return InvalidParameter;
    DecodedImage decoded;
    // Any nonzero status from the decoder is passed through unchanged, and nothing is added to the
    // table.
    if (const Status status = decodePictureFile(path, decoded))
        return status;
    auto loaded = std::make_unique<Image>();
    loaded->pixels = std::move(decoded.pixels);
    loaded->pixelFormat = decoded.pixelFormat;
    *image = images().add(std::move(loaded));
    return Success;
}

Status GdipDisposeImage(ImageHandle image)
{
    // The image is taken out before the running check, so it is freed even after shutdown, and its
    // session and file go with it.
    std::unique_ptr<Image> released = images().take(image);
    if (!released)
        return isRunning() ? InvalidParameter : NotInitialized;
    return isRunning() ? Success : NotInitialized;
}

namespace {

// One value read from a live image into out, which holds none on failure.
template <typename T, typename Read>
Status readImage(ImageHandle image, T* out, T none, Read read)
{
    if (!out)
        return InvalidParameter;
    *out = none;
    // The lambda runs only on a live image, and only its result reaches *out.
    Image* found = nullptr;
    if (const Status status = lookUpImage(image, found))
        return status;
    *out = read(*found);
    return Success;
}

} // namespace

Status GdipGetImageWidth(ImageHandle image, uint32_t* width)
{
    return readImage(image, width, 0u, [](const Image& i) { return uint32_t(i.pixels.width()); });
}

Status GdipGetImageHeight(ImageHandle image, uint32_t* height)
{
    return readImage(image, height, 0u, [](const Image& i) { return uint32_t(i.pixels.height()); });
}

Status GdipQueryDimensions(ImageHandle image, float* width, float* height)
{
    // Both pointers are checked before either is written, so a single null pointer leaves the
    // other output untouched.
    if (!width || !height)
        return InvalidParameter;
    *width = *height = 0;
    Image* found = nullptr;
    if (const Status status = lookUpImage(image, found))
        return status;
    *width = float(found->pixels.width());
    *height = float(found->pixels.height());
    return Success;
}

Status GdipQueryPixelFormat(ImageHandle image, int32_t* format)
{
    return readImage(
        image, format, pixelformat::Unknown, [](const Image& i) { return i.pixelFormat; });
}

Status GdipSetPropertyItem(ImageHandle image, const PropertyRecord* item)
{
    Image* found = nullptr;
    if (const Status status = lookUpImage(image, found))
        return status;
    // The handle is checked before the item, so a bad handle reports its own status even when the
    // item is null.
    if (!item)
        return InvalidParameter;
    const uint32_t size = elementSize(item->type);
    if (size == 0)
        return PropertyNotSupported;
    // With type Short, a length of 6 passes, while a length of 5 fails because 5 % 2 is 1. A
    // length of 0 is refused for every type.
    if (item->length == 0 || item->length % size != 0 || !item->value)
        return InvalidParameter;
    const auto* bytes = static_cast<const uint8_t*>(item->value);
    // This replaces any item with the same id. The bytes are copied, so the caller may free value
    // once the call returns.
    found->properties[item->id] = Image::Property{item->type, {bytes, bytes + item->length}};
    return Success;
}

Status GdipQueryPropertyItem(ImageHandle image, uint32_t id, uint16_t* type,
                             std::vector<uint8_t>* bytes)
{
    if (!type || !bytes)
        return InvalidParameter;
    *type = 0;
    // The outputs are reset before the lookup, so a missing image or property leaves type 0 and no
    // bytes.
    bytes->clear();
    Image* found = nullptr;
    if (const Status status = lookUpImage(image, found))
        return status;
    const auto it = found->properties.find(id);
    if (it == found->properties.end())
        return PropertyNotFound;
    *type = it->second.type;
    *bytes = it->second.bytes;
    return Success;
}

} // namespace gdiplus

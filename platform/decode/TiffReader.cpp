/*
 * Decodes a TIFF in three stages, each checked against the budget. First probeTiff's directory
 * check and refusal, then a FreeImage load without pixels whose size and bit depth give the memory
 * estimate, then the full load turned into a QImage. One FreeImageMessages object lives across
 * both loads, and any message it holds counts as damage even when FreeImage returns a bitmap.
 */
#include "TiffReader.h"

#include "DecodeFailure.h"
#include "FreeImageBitmap.h"
#include "FreeImageMessages.h"
#include "TiffProbe.h"

#include <algorithm>

namespace {

struct FreeImageClose {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};

// Gives a null bitmap when the memory stream cannot be opened. The stream is closed on return,
// after FreeImage_LoadFromMemory is done with it. The const_cast exists only because
// FreeImage_OpenMemory takes a non-const pointer.
FreeImageBitmap load(const QByteArray& bytes, int flags)
{
    // FreeImage only reads from the buffer it is lent here.
    const std::unique_ptr<FIMEMORY, FreeImageClose> memory(FreeImage_OpenMemory(
        reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData())), DWORD(bytes.size())));
    if (!memory)
        return nullptr;
    return FreeImageBitmap(FreeImage_LoadFromMemory(FIF_TIFF, memory.get(), flags));
}

// Prefers the first message FreeImage reported, quoted; with none, a fixed text in two languages.
LocalText unreadable(const FreeImageMessages& messages)
{
    if (!messages.isEmpty())
        return DecodeFailure::quoted(messages.first(QString()));
    return { QStringLiteral("FreeImage tidak dapat membacanya"),
        QStringLiteral("FreeImage cannot read it") };
}

} // namespace

DecodeResult readTiff(const QByteArray& bytes, const QString& path, const DecodeBudget& budget)
{
    const PictureHeader header = probeTiff(bytes);
    // FreeImage never sees the data when the probe's header is refused for this path, file size
    // and budget.
    if (auto refusal = header.refusal(path, bytes.size(), budget))
        return *refusal;

    FreeImageMessages messages;
    // FIF_LOAD_NOPIXELS reads the header alone, so width, height and bit depth are known before
    // any pixel memory is taken.
    const FreeImageBitmap head = load(bytes, FIF_LOAD_NOPIXELS);
    if (!head || !messages.isEmpty())
        return DecodeFailure::damaged(path, unreadable(messages));
    const qint64 width = FreeImage_GetWidth(head.get());
    const qint64 height = FreeImage_GetHeight(head.get());
    // Example: 1000 by 1000 at 24 bits gives native = 1,000,000 * 24 / 8 = 3,000,000 bytes. Then
    // needed = 6,000,000 + 8,000,000 + the file size. Depths below 8 bits count as a byte a pixel.
    const qint64 pixels = saturatingProduct(width, height);
    // FreeImage's picture and a strip buffer up to as large, its copy at 32
    // bits, ours, and the file.
    const qint64 native
        = saturatingProduct(pixels, std::max<qint64>(FreeImage_GetBPP(head.get()), 8)) / 8;
    const qint64 needed = saturatingSum(
        saturatingSum(saturatingProduct(native, 2), saturatingProduct(pixels, 8)), bytes.size());
    if (!budget.allows(width, height, needed))
        return DecodeFailure::tooLarge(path, width, height);

    // The second load decodes the same bytes again, now with pixels; messages gathered since the
    // first load still count.
    const FreeImageBitmap full = load(bytes, TIFF_DEFAULT);
    if (!full || !messages.isEmpty())
        return DecodeFailure::damaged(path, unreadable(messages));
    const QSize size { int(width), int(height) };
    QImage image = imageFromFreeImage(full.get(), size);
    // A null conversion is reported as damage with its own text, not FreeImage's messages.
    if (image.isNull())
        return DecodeFailure::damaged(path,
            { QStringLiteral("FreeImage tidak dapat menukarnya kepada gambar"),
                QStringLiteral("FreeImage cannot turn it into a picture") });
    return DecodedPicture { std::move(image), size };
}

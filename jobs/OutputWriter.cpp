/*
 * Builds temporary and final file names from a ToolProfile's prefixes, and turns the temporary
 * 24-bit BMP into the final file. ReencodeOutput first checks the file's header and length through
 * Qt, and only then loads it with FreeImage. It encodes the bitmap into a FreeImage memory stream
 * in the format chosen by the extension and copies those bytes out. FileWriter writes them, and
 * the temporary is removed after that. The unique_ptr deleters free the FreeImage bitmap and
 * memory stream on every path, including throws.
 */
#include "OutputWriter.h"

#include "FileWriter.h"
#include "HostPath.h"
#include "RuntimeError.h"
#include "TemporaryOutput.h"
#include "WindowsBitmap.h"

#include <FreeImage.h>

#include <QFile>

#include <memory>

namespace OutputWriter {

namespace {

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
struct MemoryDeleter {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;
using Memory = std::unique_ptr<FIMEMORY, MemoryDeleter>;

// Builds one error with the same message in two languages, naming the temporary path, the size
// expected and what was found.
RuntimeError notOurBitmap(const TemporaryOutput& temporary, const QString& found)
{
    const QSize size = temporary.size();
    return RuntimeError(Failure{
        FailureNumber::InvalidPicture,
        {QStringLiteral("Gambar sementara %1 bukan lagi gambar 24 bit %2 x %3 yang ditulis: %4")
             .arg(temporary.path())
             .arg(size.width())
             .arg(size.height())
             .arg(found),
         QStringLiteral("The temporary picture %1 is no longer the 24-bit %2 x %3 picture that "
                        "was written: %4")
             .arg(temporary.path())
             .arg(size.width())
             .arg(size.height())
             .arg(found)},
        QString()});
}

QString describe(const WindowsBitmap::Header& header)
{
    return QStringLiteral("%1 bits, %2 x %3").arg(header.bitsPerPixel).arg(header.width).arg(header.height);
}

// Reads the temporary bitmap, refusing anything but what was written before
// FreeImage allocates a byte for it.
Bitmap readTemporary(const TemporaryOutput& temporary)
{
    QFile file(temporary.path());
    if (!file.open(QIODevice::ReadOnly))
        throw notOurBitmap(temporary, file.errorString());
    // Only the header bytes are read; readHeader gives nothing when they do not parse as a bitmap
    // header.
    const auto header = WindowsBitmap::readHeader(file.read(WindowsBitmap::kHeaderBytes));
    const QSize size = temporary.size();
    if (!header)
        throw notOurBitmap(temporary, QStringLiteral("BMP?"));
    // Compression 0 means uncompressed rows; any other depth, compression or size than the one
    // written is refused.
    if (header->bitsPerPixel != 24 || header->compression != 0 || header->width != size.width()
        || header->height != size.height())
        throw notOurBitmap(temporary, describe(*header));
    // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, and (15 + 3) & ~3
    // gives 16.
    const int64_t rowBytes = (int64_t(size.width()) * 3 + 3) & ~int64_t(3);
    // A file too short for header plus every padded row is refused before FreeImage reads it.
    if (file.size() < WindowsBitmap::kHeaderBytes + rowBytes * size.height())
        throw notOurBitmap(temporary, QStringLiteral("%1 bytes").arg(file.size()));
    // Closed so FreeImage opens the same path on its own.
    file.close();

    Bitmap bitmap(FreeImage_Load(FIF_BMP, QFile::encodeName(temporary.path()).constData(), 0));
    // The same depth and size are checked again on what FreeImage actually loaded.
    if (!bitmap || FreeImage_GetBPP(bitmap.get()) != 24
        || int(FreeImage_GetWidth(bitmap.get())) != size.width()
        || int(FreeImage_GetHeight(bitmap.get())) != size.height())
        throw notOurBitmap(temporary, QStringLiteral("FreeImage"));
    return bitmap;
}

QByteArray encode(FIBITMAP* bitmap, int format, const QString& finalPath)
{
    Memory memory(FreeImage_OpenMemory());
    BYTE* data = nullptr;
    DWORD size = 0;
    // FreeImage_AcquireMemory points into the stream's own buffer, which is freed when memory is
    // closed, so the bytes are copied out before return. An empty result counts as a failure.
    if (!memory || !FreeImage_SaveToMemory(FREE_IMAGE_FORMAT(format), bitmap, memory.get(), 0)
        || !FreeImage_AcquireMemory(memory.get(), &data, &size) || !data || size == 0)
        throw RuntimeError(Failure{FailureNumber::FileIo,
                                   {QStringLiteral("Tidak dapat mengekod %1").arg(finalPath),
                                    QStringLiteral("Cannot encode %1").arg(finalPath)},
                                   QString()});
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace

QString temporaryPath(const ToolProfile& profile, const QString& targetFolder,
                      const QString& baseName)
{
    return HostPath::join(targetFolder, profile.temporaryPrefix + baseName + profile.temporaryExtension);
}

QString finalPath(const ToolProfile& profile, const QString& targetFolder,
                  const QString& baseName, const QString& extension)
{
    return HostPath::join(targetFolder, profile.finalPrefix + baseName + extension);
}

int formatFor(const QString& extension)
{
    if (extension == QLatin1String(".jpg"))
        return FIF_JPEG;
    if (extension == QLatin1String(".png"))
        return FIF_PNG;
    if (extension == QLatin1String(".tif"))
        return FIF_TIFF;
    // Only these exact strings match; anything else, ".bmp" included, is saved as BMP.
    return FIF_BMP;
}

void ReencodeOutput(TemporaryOutput& temporary, const QString& finalPath, const QString& extension)
{
    QByteArray bytes;
    {
        // The scope frees the bitmap before the file is written.
        const Bitmap bitmap = readTemporary(temporary);
        bytes = encode(bitmap.get(), formatFor(extension), finalPath);
    }
    // The temporary is removed only after the write's result has been raised, so a failed write
    // leaves it in place.
    raise(FileWriter::writeFile(finalPath, bytes));
    temporary.remove();
}

} // namespace OutputWriter

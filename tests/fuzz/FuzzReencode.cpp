// Fuzz target: the temporary bitmap of an output, replaced by any bytes
// before it is re-encoded. The re-encode either refuses it (it is not the
// 24-bit picture that was written) or writes a whole final file; it never
// crashes, and never leaves a ".part" or the temporary file behind.
#include "DeviceBitmap.h"
#include "OutputWriter.h"
#include "RuntimeError.h"
#include "TemporaryOutput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Setup {
    QTemporaryDir dir { QStringLiteral("/dev/shm/lumaro-fuzz-XXXXXX") };
    DeviceBitmap picture;

    Setup()
    {
        if (!dir.isValid())
            std::abort();
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        picture = DeviceBitmap::fromQImage(image, PixelFormat {32});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    const QString final = setup.dir.filePath(QStringLiteral("rot-a.bmp"));
    {
        TemporaryOutput temporary(setup.dir.filePath(QStringLiteral("rotx-a.jpg")));
        temporary.write(setup.picture);
        QFile file(temporary.path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
        file.close();
        try {
            OutputWriter::ReencodeOutput(temporary, final, QStringLiteral(".bmp"));
        } catch (const RuntimeError&) {
        }
    }
    const QStringList left = QDir(setup.dir.path()).entryList(QDir::Files);
    if (!left.isEmpty() && left != QStringList {QStringLiteral("rot-a.bmp")})
        std::abort(); // a temporary or a ".part" file left behind
    QFile::remove(final);
    return 0;
}

// Fuzz target: any bytes as the logo file. The loader either refuses them
// with its error 999 or hands back an opaque picture of the file's own size;
// it never crashes, and every start of the graphics library has its stop.
#include "RuntimeError.h"
#include "Startup.h"
#include "modGDIPlusResize.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir { QStringLiteral("/dev/shm/lumaro-fuzz-XXXXXX") };
    const QString path = dir.filePath(QStringLiteral("logo.png")); // the content decides
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    const gdiplus::Token token = modGDIPlusResize::StartGraphicsLibrary();
    int32_t width = -1, height = -1;
    bool keepAspect = false;
    try {
        const DeviceBitmap logo
            = modGDIPlusResize::LoadScaledPicture(path, width, height, 0, keepAspect);
        if (logo.width() != width || logo.height() != height)
            std::abort();
    } catch (const RuntimeError& e) {
        if (e.number() != 999)
            std::abort();
    }
    modGDIPlusResize::StopGraphicsLibrary(token);
    return 0;
}

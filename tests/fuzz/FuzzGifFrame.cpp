// Fuzz target: a frame of an animated GIF read from any bytes. After a good
// first frame, the frame is either written (fitted into the first frame's
// size) or skipped like any unreadable path; the build always succeeds with
// one or two frames, and never crashes, hangs or takes memory beyond the
// decoding budget.
#include "GifFileReader.h"
#include "cGDIP.h"
#include "cMultiPage.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Setup {
    QTemporaryDir dir;
    QString first = dir.filePath(QStringLiteral("first.bmp"));
    QString frame = dir.filePath(QStringLiteral("frame.jpg")); // the content decides, not the name
    QString target = dir.filePath(QStringLiteral("Lumaro-anim.gif"));
    cGDIP gdip;

    Setup()
    {
        QImage picture(16, 12, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!dir.isValid() || !picture.save(first, "BMP"))
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    QFile file(setup.frame);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    cMultiPage writer;
    if (!writer.SaveMultipageGif({setup.first, setup.frame}, {10, 20}, setup.target, setup.gdip, 0))
        std::abort();
    const auto gif = readGifFile(setup.target);
    if (!gif || gif->frames.empty() || gif->frames.size() > 2 || gif->screen != QSize(16, 12))
        std::abort();
    return 0;
}

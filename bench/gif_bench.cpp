// The animated GIF writer on a set of pictures, as the GIF window runs it
// (one cGDIP, one cMultiPage, delay 100 per frame, endless loop), and the
// measures the comparison needs.
//
//   gif_bench write TARGET.gif PICTURE...   time and peak memory of one build
//   gif_bench psnr GIF PICTURE...           file size and the mean PSNR of
//                                           the frames against the pictures
#include "GifFileReader.h"
#include "ProcessUsage.h"
#include "Stopwatch.h"
#include "cGDIP.h"
#include "cMultiPage.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

int write(const QString& target, const QStringList& pictures)
{
    const double before = peakMemoryMiB();
    Stopwatch watch;
    bool written = false;
    {
        cGDIP gdip;
        int errors = 0;
        QObject::connect(&gdip, &cGDIP::Error, [&errors](int32_t, const QString&, const QString&) {
            ++errors;
        });
        cMultiPage writer;
        written = writer.SaveMultipageGif(pictures, std::vector<int32_t>(size_t(pictures.size()), 100),
                                          target, gdip, 0);
        if (errors)
            std::fprintf(stderr, "%d error events\n", errors);
    }
    const Stopwatch::Lap lap = watch.lap();
    if (!written) {
        std::fprintf(stderr, "the GIF was not written\n");
        return 1;
    }
    // result: frames, wall seconds, processor seconds, peak MiB, MiB before
    std::printf("result: %lld %.4f %.4f %.1f %.1f\n", static_cast<long long>(pictures.size()),
                lap.wallMs / 1e3, lap.processorMs / 1e3, peakMemoryMiB(), before);
    return 0;
}

// Each frame as a viewer shows it: FreeImage plays the animation (offsets,
// disposal, transparency), so writers that store only what changed compare
// fairly with those that store whole frames. (readGifFile() gives the frames
// as stored, so only its PSNR serves here.)
int measure(const QString& gifPath, const QStringList& pictures)
{
    FIMULTIBITMAP* gif = FreeImage_OpenMultiBitmap(
        FIF_GIF, QFile::encodeName(gifPath).constData(), false, true, true, GIF_PLAYBACK);
    const int pages = gif ? FreeImage_GetPageCount(gif) : 0;
    if (pages != pictures.size()) {
        std::fprintf(stderr, "%s: %d frames, %lld expected\n", qPrintable(gifPath), pages,
                     static_cast<long long>(pictures.size()));
        if (gif)
            FreeImage_CloseMultiBitmap(gif, 0);
        return 1;
    }
    double sum = 0;
    for (int i = 0; i < pages; ++i) {
        FIBITMAP* page = FreeImage_LockPage(gif, i);
        FIBITMAP* rgba = FreeImage_ConvertTo32Bits(page);
        FreeImage_UnlockPage(gif, page, false);
        const int width = int(FreeImage_GetWidth(rgba));
        const int height = int(FreeImage_GetHeight(rgba));
        QImage shown(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            std::memcpy(shown.scanLine(y), FreeImage_GetScanLine(rgba, height - 1 - y), size_t(width) * 4);
        FreeImage_Unload(rgba);
        sum += psnr(QImage(pictures[i]), shown);
    }
    FreeImage_CloseMultiBitmap(gif, 0);
    // measure: bytes, mean PSNR
    std::printf("measure: %lld %.3f\n", static_cast<long long>(QFileInfo(gifPath).size()),
                sum / double(pages));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || (args[1] != QLatin1String("write") && args[1] != QLatin1String("psnr"))) {
        std::fprintf(stderr, "usage: gif_bench write TARGET.gif PICTURE...\n"
                             "       gif_bench psnr GIF PICTURE...\n");
        return 2;
    }
    const QStringList pictures = args.mid(3);
    return args[1] == QLatin1String("write") ? write(args[2], pictures) : measure(args[2], pictures);
}

// Raster core on one picture of the bulk jobs' preview size (1280 x 900):
// the time of each operation at every depth, and whether the 32-bit paths
// share the bytes instead of converting. Run by hand: raster_bench [rounds]
#include "DeviceBitmap.h"
#include "Raster.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 900;

// Median milliseconds of one call over the rounds.
double medianMs(int rounds, const std::function<void()>& work)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A photo-like picture: smooth gradients, every pixel a little different.
QImage photo()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            line[x] = qRgb(x * 255 / kWidth, y * 255 / kHeight, (x + y) % 256);
    }
    return image;
}

void drawText(QPainter& painter)
{
    painter.setFont(QFont("Times New Roman", 12));
    painter.setPen(Qt::white);
    painter.drawText(102, 53, "Lumaro");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QImage source = photo();

    std::printf("%d x %d, median of %d rounds, milliseconds per call\n", kWidth, kHeight, rounds);
    std::printf("%-5s %10s %10s %10s %10s %10s %12s\n", "depth", "fromQImage", "toQImage", "paint",
                "BitBlt", "AlphaBlend", "blend 80x20");
    for (const int depth : {32, 24, 16, 15, 8}) {
        const PixelFormat format = PixelFormat::fromDepthCode(depth);
        DeviceBitmap picture = DeviceBitmap::fromQImage(source, format);
        DeviceBitmap text(kWidth, kHeight, format);
        DeviceBitmap copy(kWidth, kHeight, format);
        const uint32_t blend = Raster::packBlendFunction({Raster::AC_SRC_OVER, 0, 76, 1});

        const double from = medianMs(rounds, [&] { DeviceBitmap::fromQImage(source, format); });
        const double to = medianMs(rounds, [&] { picture.toQImage(); });
        const double paint = medianMs(rounds, [&] { text.paint(drawText); });
        const double blit = medianMs(rounds, [&] {
            Raster::BitBlt(copy, 0, 0, kWidth, kHeight, picture, 0, 0, Raster::SRCCOPY);
        });
        const double whole = medianMs(rounds, [&] {
            Raster::AlphaBlend(picture, 0, 0, kWidth, kHeight, text, 0, 0, kWidth, kHeight, blend);
        });
        const double mark = medianMs(rounds, [&] {
            Raster::AlphaBlend(picture, 102, 40, 80, 20, text, 0, 0, 80, 20, blend);
        });
        std::printf("%-5d %10.3f %10.3f %10.3f %10.3f %10.3f %12.3f\n", depth, from, to, paint,
                    blit, whole, mark);
    }

    DeviceBitmap picture = DeviceBitmap::fromQImage(source, PixelFormat::fromDepthCode(32));
    const QImage view = picture.toQImage();
    const bool shared
        = view.constBits() == reinterpret_cast<const uchar*>(picture.bytes().constData());
    const uchar* drawnOn = nullptr;
    picture.paint(
        [&](QPainter& painter) { drawnOn = static_cast<QImage*>(painter.device())->constBits(); });
    const bool direct = drawnOn == reinterpret_cast<const uchar*>(picture.bytes().constData());
    std::printf("32 bits: toQImage shares the bytes: %s; paint draws on them: %s\n",
                shared ? "yes" : "NO", direct ? "yes" : "NO");
    return shared && direct ? 0 : 1;
}

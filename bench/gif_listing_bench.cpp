// Lists folders of small pictures in the Animated GIF window, shown, as a
// user does with Dir, and prints how long each listing took. Every picture is
// previewed while it is listed, so the pictures are small (64 x 48 JPEGs):
// what is measured is the list and the window, not the decoder.
//
//   gif_listing_bench [--hidden] [N ...]        (default: 500 1000 2000)
//
// Each N is listed into a window of its own, shown (offscreen platform unless
// QT_QPA_PLATFORM says otherwise); --hidden lists with the window hidden.

#include "HeadlessApp.h"
#include "Stopwatch.h"
#include "frm_AnimGif.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray smallJpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(40, 90, 160));
    painter.fillRect(QRect(8, 8, 30, 20), QColor(230, 180, 40));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

bool fillFolder(const QString& folder, int count, const QByteArray& jpeg)
{
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/frame %1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessApp app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Animated GIF: Dir over folders of N small pictures."));
    parser.addHelpOption();
    const QCommandLineOption hiddenOption(
        QStringLiteral("hidden"), QStringLiteral("list with the window hidden"));
    parser.addOption(hiddenOption);
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("pictures per folder"));
    parser.process(app.application());
    QList<int> counts;
    for (const QString& argument : parser.positionalArguments())
        counts << argument.toInt();
    if (counts.isEmpty())
        counts = { 500, 1000, 2000 };
    const bool hidden = parser.isSet(hiddenOption);

    const QByteArray jpeg = smallJpeg();

    for (const int count : counts) {
        QTemporaryDir folder;
        if (!fillFolder(folder.path(), count, jpeg))
            return 2;
        frm_AnimGif window(app.mainWindow());
        if (hidden)
            window.Form_Activate();
        else
            window.show(); // activates it
        QCoreApplication::processEvents();

        app.dialogs().folder(folder.path());
        Stopwatch clock;
        window.cmddir_Click();
        const Stopwatch::Lap lap = clock.lap();
        if (window.lstFiles->count() != count) {
            std::fprintf(
                stderr, "listed %d pictures, %d expected\n", window.lstFiles->count(), count);
            return 1;
        }
        std::printf("%5d pictures listed with the window %s in %.3f s (processor %.3f s): "
                    "%.3f ms per picture\n",
            count, hidden ? "hidden" : "shown", lap.wallMs / 1e3, lap.processorMs / 1e3,
            lap.wallMs / count);
        window.unload();
    }
    return 0;
}

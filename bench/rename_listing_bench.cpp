// Lists a folder of N files in the Bulk Rename window, shown, as a user does
// with Dir, and prints how long the listing took.
//
//   rename_listing_bench [--files N] [--hidden]
//
// The window is shown (offscreen platform unless QT_QPA_PLATFORM says
// otherwise); --hidden lists with the window hidden, for comparison.

#include "HeadlessApp.h"
#include "Stopwatch.h"
#include "frm_RenBulk.h"

#include <QCommandLineParser>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    HeadlessApp app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Bulk Rename: Dir over a folder of N files."));
    parser.addHelpOption();
    const QCommandLineOption filesOption(QStringLiteral("files"), QStringLiteral("number of files"),
                                         QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption hiddenOption(QStringLiteral("hidden"),
                                          QStringLiteral("list with the window hidden"));
    parser.addOptions({filesOption, hiddenOption});
    parser.process(app.application());
    const int count = parser.value(filesOption).toInt();

    QTemporaryDir folder;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QFile::encodeName(
            folder.filePath(QStringLiteral("photo %1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) {
            std::perror("open");
            return 2;
        }
        ::close(fd);
    }

    frm_RenBulk window(app.mainWindow());
    if (!parser.isSet(hiddenOption)) {
        window.show();
        QCoreApplication::processEvents();
    }

    app.dialogs().folder(folder.path());
    Stopwatch clock;
    window.cmddir_Click();
    const Stopwatch::Lap lap = clock.lap();
    if (window.lstFiles1->count() != count) {
        std::fprintf(stderr, "listed %d files, %d expected\n", window.lstFiles1->count(), count);
        return 1;
    }
    std::printf("%d files listed with the window %s in %.3f s (processor %.3f s)\n", count,
                parser.isSet(hiddenOption) ? "hidden" : "shown", lap.wallMs / 1e3,
                lap.processorMs / 1e3);
    return 0;
}

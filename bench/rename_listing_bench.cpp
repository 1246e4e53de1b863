// Lists a folder of N files in the Bulk Rename window, shown, as a user does
// with Dir, and prints how long the listing took.
//
//   rename_listing_bench [--files N] [--hidden]
//
// The window is shown (offscreen platform unless QT_QPA_PLATFORM says
// otherwise); --hidden lists with the window hidden, for comparison.

#include "Screen.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "Stopwatch.h"
#include "StubMainWindow.h"
#include "frm_RenBulk.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMARO_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    Screen::pin(96, 96, 1920, 1080, 32);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Bulk Rename: Dir over a folder of N files."));
    parser.addHelpOption();
    const QCommandLineOption filesOption(QStringLiteral("files"), QStringLiteral("number of files"),
                                         QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption hiddenOption(QStringLiteral("hidden"),
                                          QStringLiteral("list with the window hidden"));
    parser.addOptions({filesOption, hiddenOption});
    parser.process(app);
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

    ScriptedDialogs dialogs;
    dialogs.setFailureHandler([](const QString& why) {
        std::fprintf(stderr, "rename_listing_bench: %s\n", qPrintable(why));
        std::exit(2);
    });
    Services::setDialogs(&dialogs);
    StubMainWindow mainWindow;
    frm_RenBulk window(mainWindow);
    if (!parser.isSet(hiddenOption)) {
        window.show();
        QCoreApplication::processEvents();
    }

    dialogs.folder(folder.path());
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

/*
 * Starts either a one-off command-line job or the windowed application. Memory tuning runs before
 * the command-line check, so both paths get it. For the windows, the dialogs, shell and registry
 * are registered with Services before the main window is built.
 */
#include "AppWindowOpener.h"
#include "CommandLine.h"
#include "DesktopShell.h"
#include "HostRegistry.h"
#include "MemoryTuning.h"
#include "QtDialogs.h"
#include "Services.h"
#include "frmUtama.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tuneMemoryForPictureJobs();
    // "lumaro SUBCOMMAND ...": one job without a window, not even a display.
    if (CommandLine::wants(argc, argv))
        return CommandLine::run(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumaro"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QApplication::setDesktopFileName(QStringLiteral("lumaro"));

    // These objects live on main's stack, so Services points at them only until main returns.
    QtDialogs dialogs;
    Services::setDialogs(&dialogs);
    DesktopShell shell;
    Services::setShell(&shell);
    HostRegistry registry;
    Services::setRegistry(&registry);

    frmUtama main;
    AppWindowOpener opener(main);
    main.setOpener(&opener);
    main.setEnder([] { QCoreApplication::quit(); });
    main.show();
    return app.exec();
}

#pragma once

#include "HeadlessApp.h"
#include "Stopwatch.h"
#include "TimedWindow.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QSize>
#include <QStringList>

#include <cstdio>
#include <functional>

class ChildWindow;
struct ToolProfile;

// What the benchmark programs of the picture tools share: the headless
// application, the command line (SOURCE TARGET, the tool's own options and
// --job-only), the window sized and pointed at both folders, and the timing
// of one real Save with its checks and the lines bench/*.sh read. Each
// program makes its window, scripts its tool's own steps between
// openBulkJob() and timeSave(), and times what else it wants to show.
class BenchJob {
public:
    // The client area every tool's window is given, as the command line gives it.
    static constexpr QSize kClientArea { 1280, 900 };

    // First thing in main().
    BenchJob(int& argc, char** argv);

    // Reads the command line; `jobOnlyHelp` says what --job-only skips. Shows
    // the help and exits with status 1 unless both folders and every option
    // of `required` are given. Lists the pictures of SOURCE that `profile`
    // accepts, and fails when there are none.
    void parseArguments(const QString& description, const QList<QCommandLineOption>& options,
        const QString& jobOnlyHelp, const ToolProfile& profile,
        const QList<QCommandLineOption>& required = {});

    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }
    bool jobOnly() const { return m_jobOnly; }
    // In the order the run visits them.
    const QStringList& pictures() const { return m_pictures; }
    int pictureCount() const { return int(m_pictures.size()); }

    ScriptedDialogs& dialogs() { return m_app.dialogs(); }
    StubMainWindow& mainWindow() { return m_app.mainWindow(); }

    // The window in normal state with its client area of kClientArea, then
    // the source and target folders chosen from its menus.
    template <class Window> void openBulkJob(Window& window)
    {
        sizeClientArea(window, kClientArea);
        dialogs().folder(m_source);
        window.mnu_bulk_Click();
        dialogs().folder(m_target);
        window.mnu_folder_Click();
    }

    // Runs `save` (the window's Save) with its report scripted, checks that
    // it reported and wrote one final file per picture (`finalPrefix` and
    // the picture's name), and prints pictures per second, peak memory,
    // fresh pages and the "result:" line.
    void timeSave(const std::function<void()>& save, const QString& finalPrefix);

    // The run's own steps, timed at the seams of the engine's write path.
    template <class Window> static void printSteps(const TimedWindow<Window>& window)
    {
        using Steps = TimedWindow<Window>;
        std::printf("steps of the run, ms/picture (wall | processor):\n");
        for (int s = 0; s < Steps::StepCount; ++s) {
            const auto step = static_cast<typename Steps::Step>(s);
            printLap(Steps::name(step), window.total(step), window.pictures());
        }
        printLap("sum", window.sum(), window.pictures());
    }

    static void printLap(const char* label, Stopwatch::Lap total, int count);

private:
    // Before any thread starts, as the program does.
    struct TunedAllocator {
        TunedAllocator();
    };

    static void sizeClientArea(ChildWindow& window, QSize wanted);

    TunedAllocator m_allocator;
    HeadlessApp m_app;
    QCommandLineParser m_parser;
    bool m_jobOnly = false;
    QString m_source;
    QString m_target;
    QStringList m_pictures;
};

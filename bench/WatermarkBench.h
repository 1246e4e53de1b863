#pragma once

#include "BenchJob.h"
#include "HeadlessApp.h"
#include "TimedWindow.h"

#include <QAction>
#include <QCommandLineOption>

#include <cstdio>

// What the text and logo watermarks' benchmark programs share.

// Where the mark goes (a click over the preview, in pixels) and the
// transparency level.
struct WatermarkOptions {
    // `levels` is the range the window offers, for the help.
    WatermarkOptions(const QString& levels, const QString& defaultLevel)
        : level(QStringLiteral("level"), QStringLiteral("transparency level, %1").arg(levels),
            QStringLiteral("percent"), defaultLevel)
    {
    }

    const QCommandLineOption x { QStringLiteral("x"), QStringLiteral("click X, pixels"),
        QStringLiteral("pixels"), QStringLiteral("102") };
    const QCommandLineOption y { QStringLiteral("y"), QStringLiteral("click Y, pixels"),
        QStringLiteral("pixels"), QStringLiteral("53") };
    const QCommandLineOption level;
};

// A watermark window timed step by step, which also counts the pictures the
// doubling rule enlarged.
template <class Window> class TimedWatermarkWindow : public TimedWindow<Window> {
public:
    using TimedWindow<Window>::TimedWindow;

    void postProcess(TemporaryOutput& temporary) override
    {
        doubled += this->narrowed && this->shortened;
        TimedWindow<Window>::postProcess(temporary);
    }

    // The place of the option's level among the window's levels; fails the
    // benchmark when the window has no such level.
    int levelIndex(const BenchJob& bench, const WatermarkOptions& options) const
    {
        const QString percent = bench.value(options.level);
        const int index = this->mnu_levels.indexOf(
            this->template findChild<QAction*>(QStringLiteral("mnu_") + percent));
        if (index < 0)
            HeadlessApp::fail(QStringLiteral("no level %1 %").arg(percent));
        return index;
    }

    // Places the mark with a click where the options say.
    void clickMark(const BenchJob& bench, const WatermarkOptions& options)
    {
        this->Picture1_MouseMove(
            bench.value(options.x).toDouble(), bench.value(options.y).toDouble());
        this->Picture1_Click();
    }

    void printDoubled(int pictures) const
    {
        std::printf("doubled (fit reduced both sides): %d of %d\n", doubled, pictures);
    }

    int doubled = 0;
};

#pragma once

#include "ActivationTracker.h"
#include "StubMainWindow.h"
#include "TestSupport.h"

#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Where every picture tool window's test starts: its own Lumaro home,
// scripted dialogs, a stand-in main window, empty source and target folders,
// and activations counted afresh. The fixture declares its window after these.
class ToolWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ActivationTracker::instance().reset();
        source = dir.filePath(QStringLiteral("src"));
        target = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(source);
        QDir().mkpath(target);
    }

    // Shown in normal state with a client area of the given pixel size.
    template <class Window>
    static void showWithClientArea(Window& window, int clientWidth, int clientHeight)
    {
        window.setWindowState(Qt::WindowNoState);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.resize(clientWidth, clientHeight + window.menuBar()->height());
        EXPECT_EVENTUALLY_EQ(window.client().size(), QSize(clientWidth, clientHeight));
    }

    TempHome home;
    ScopedDialogs dialogs;
    QTemporaryDir dir;
    QString source, target;
    StubMainWindow main;
};

#pragma once

#include "MainWindowFace.h"

// The main window as a window opened from it sees it: its language, and a
// count of what the window asked of it when it was left.
class StubMainWindow : public MainWindowFace {
public:
    QString varbahasa() const override { return language; }
    void setMainEnabled(bool on) override { enabled = on; }
    void repaintMain() override { ++repaints; }
    void activateMain() override { ++activations; }

    QString language = QStringLiteral("eng");
    bool enabled = false;
    int repaints = 0;
    int activations = 0;
};

#pragma once

#include "MainWindowFace.h"

// The main window as a window run from the command line sees it: the
// language of the command line, and nothing to give back when it is left.
class HeadlessMainWindow : public MainWindowFace {
public:
    explicit HeadlessMainWindow(QString language)
        : m_language(std::move(language))
    {
    }

    QString varbahasa() const override { return m_language; }
    void setMainEnabled(bool) override { }
    void repaintMain() override { }
    void activateMain() override { }

private:
    QString m_language;
};

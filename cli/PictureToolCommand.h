#pragma once

#include "Command.h"

#include <QPoint>
#include <QSize>

class CommandLineDialogs;
class MainWindowFace;
class PictureToolWindow;
struct ToolProfile;

// What the four picture tools' subcommands share: the job (one file or a
// folder, the target folder), the preview area and the click, and the run
// of the tool's real window, headless, with its dialogs answered from the
// command line. The window's own commands do the work, so every file is
// written exactly as the window writes it.
class PictureToolCommand : public Command {
public:
    QList<OptionSpec> options() const override;
    void take(const ParsedArguments& arguments) override;
    int execute(const QString& language, Console& console) override;

protected:
    virtual const ToolProfile& profile() const = 0;
    virtual QList<OptionSpec> toolOptions() const = 0;
    virtual void takeToolOptions(const ParsedArguments& arguments) = 0;
    // Pictures are fitted into the window's client area and the mark placed
    // by a click on the preview; the Rotate window has fixed boxes instead.
    virtual bool hasPreviewArea() const { return true; }

    // The tool's window and its commands.
    virtual PictureToolWindow& openWindow(MainWindowFace& main) = 0;
    virtual void closeWindow() = 0;
    virtual void chooseSingle() = 0;
    virtual void chooseBulk() = 0;
    virtual void chooseTarget() = 0;
    virtual void loadPicture() = 0;
    // The tool's options through its own commands, with the answers its
    // dialogs need given to `dialogs` first. Throws UsageError for a value
    // the window has no command for.
    virtual void setToolOptions(CommandLineDialogs& dialogs) = 0;
    // The pointer over the preview at `at` (pixels on the fitted picture),
    // then a click.
    virtual void clickPreview(QPoint /*at*/) { }
    virtual void runJob() = 0;

private:
    QString m_single;
    QString m_bulk;
    QString m_target;
    QPoint m_at;
    QSize m_area;
    bool m_stopOnError = false;
};

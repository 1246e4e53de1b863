#pragma once

#include <QString>

#include <QSize>

class CommonDialog;
struct StdPicture;
class DeviceBitmap;
class QWidget;
class TemporaryOutput;
struct RunState;

// What the job engine needs from a picture tool window, spoken as intents:
// the engine keeps the listing, the loop, the failure prompts, the report and
// the writing of every output; the window keeps its controls and its own
// work on one picture.
class PictureToolHost {
public:
    virtual ~PictureToolHost() = default;

    virtual QWidget* dialogOwner() = 0;
    virtual QString language() const = 0;
    virtual CommonDialog& commonDialog() = 0;
    // The shell's folder chooser; the empty text when cancelled.
    virtual QString selectFolder() = 0;
    // The logo file, for the tool that checks one.
    virtual QString logoPath() const { return {}; }

    // Show the source choice and the target folder.
    virtual void showSourceText(const QString& text) = 0;
    virtual void showTargetText(const QString& text) = 0;
    // Remove the preview's picture; hide the preview.
    virtual void clearPreview() = 0;
    virtual void hidePreview() = 0;

    // Load Picture: get the preview ready (shown, sized to its box).
    virtual void prepareLoadStep() = 0;
    // Load Picture: show the first accepted picture fitted in the preview.
    virtual void showFirstPicture(const QString& path) = 0;
    // The run: fit and compose one accepted picture, decoded for
    // decodeBox(); the bitmap to write. Throws RuntimeError on failure.
    virtual const DeviceBitmap& composePicture(const QString& path, const StdPicture& picture,
                                               RunState& run)
        = 0;
    // The box (pixels) pictures of a run are fitted into: the engine decodes
    // each picture for it, ahead of its turn when it can.
    virtual QSize decodeBox() = 0;
    // The run: the tool's own step on the temporary file once it is written
    // (it may write it again). Throws RuntimeError on failure.
    virtual void postProcess(TemporaryOutput& /*temporary*/) {}
    // The run: the final file of the current picture is written.
    virtual void outputWritten(const QString& /*finalPath*/) {}
    // The run: the work on an accepted picture is over, whether it was
    // written or failed anywhere on the way; the place to give back what
    // composePicture took for it.
    virtual void pictureFinished() {}
    // End of a run: what the tool empties besides the source paths.
    virtual void clearAfterRun() {}
    // While a step lets the event loop run, the commands that change the job
    // or start another step are off; during a run also the profile's blocked
    // commands.
    virtual void setJobCommandsEnabled(bool enabled, bool running) = 0;
    // A source or target choice: labels the tool shows at that moment.
    virtual void afterSourceChoice(bool /*single*/) {}
    virtual void afterTargetChoice() {}
};

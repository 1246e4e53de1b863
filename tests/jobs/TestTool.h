#pragma once

#include "CommonDialog.h"
#include "PictureJob.h"
#include "PictureSurface.h"
#include "PictureToolHost.h"

#include <QLabel>
#include <QWidget>

#include <functional>

// A picture tool whose work on a picture only loads and fits it, for driving
// the job engine (and its one write path) without a real tool window.
class TestTool : public QWidget, public PictureToolHost {
public:
    explicit TestTool(const ToolProfile& profile);

    QWidget* dialogOwner() override { return this; }
    QString language() const override { return lang; }
    CommonDialog& commonDialog() override { return dialog; }
    QString selectFolder() override;
    QString logoPath() const override { return logo; }
    void showSourceText(const QString& text) override { lblfile->setText(text); }
    void showTargetText(const QString& text) override { lbltarget->setText(text); }
    void clearPreview() override { Picture1->clearPicture(); }
    void hidePreview() override { Picture1->hide(); }
    void prepareLoadStep() override;
    void showFirstPicture(const QString& path) override;
    const DeviceBitmap& composePicture(const QString& path, const StdPicture& picture,
                                       RunState& run) override;
    QSize decodeBox() override { return size(); }
    void postProcess(TemporaryOutput& temporary) override;
    void outputWritten(const QString& finalPath) override;
    void pictureFinished() override { finished << job.run.currentFolder + job.run.currentFileName; }
    void clearAfterRun() override { ++clearedAfterRun; }
    void setJobCommandsEnabled(bool enabled, bool running) override;

    QString lang = QStringLiteral("eng");
    QString logo;
    PictureSurface* Picture1;
    QLabel* lblfile;
    QLabel* lbltarget;
    CommonDialog dialog;
    PictureJob job;
    QStringList processed; // sources whose final file was written
    QStringList written; // their final files
    QStringList finished; // sources whose work ended, written or not
    QStringList commandStates; // "off" / "on" in order
    bool commandsOn = true;
    int clearedAfterRun = 0;
    std::function<void(const QString&)> beforeWrite; // hooks to make a failure happen
    std::function<void(const QString&)> afterTemporary;

private:
    QString m_current;
};

#pragma once

#include "PictureToolWindow.h"

#include <cstdint>

class PictureSurface;
class QAction;
class QLabel;
class QMenu;
struct StdPicture;

// Rotate Picture: turns one picture or every picture of a folder a quarter
// turn clockwise (+90) or counter-clockwise (-90) and writes each as "rot-" +
// its name into the target folder. Each picture is fitted into a work box
// (16000 twips square) and a preview box (8000); a picture the preview had to
// shrink is written at twice its turned work size.
class frm_Pusing : public PictureToolWindow {
    Q_OBJECT

public:
    explicit frm_Pusing(MainWindowFace& main);

    // Turns the picture shown on fr_pic by angle degrees (0, 90, 180 or 270)
    // into to_pic, which is resized to the turned picture.
    void RotatePicture(PictureSurface& fr_pic, PictureSurface& to_pic, int16_t angle);

    // Handlers.
    void Form_Activate() override;
    void mnu_single_Click() { job().chooseSingleFile(); }
    void mnu_bulk_Click() { job().chooseBulkFolder(); }
    void mnu_folder_Click() { job().chooseTargetFolder(); }
    void mnu_loadpic_Click() { job().LoadPreviewPicture(); }
    void mnu_90pos_Click();
    void mnu_90neg_Click();
    void mnu_exit_Click() { leave(); }
    void Form_MouseMove();

    // PictureToolHost
    void showSourceText(const QString& text) override;
    void showTargetText(const QString& text) override;
    void clearPreview() override;
    void hidePreview() override;
    void prepareLoadStep() override;
    void showFirstPicture(const QString& path) override;
    const DeviceBitmap& composePicture(const QString& path, const StdPicture& picture,
                                       RunState& run) override;
    QSize decodeBox() override;
    void postProcess(TemporaryOutput& temporary) override;
    void outputWritten(const QString& finalPath) override;
    void afterSourceChoice(bool single) override;
    void afterTargetChoice() override;

    // Controls.
    QMenu* mnu_file;
    QAction* mnu_single;
    QAction* mnu_bulk;
    QAction* mnu_folder;
    QAction* mnu_loadpic;
    QMenu* mnu_sav;
    QAction* mnu_90pos;
    QAction* mnu_90neg;
    QAction* mnu_exit;
    PictureSurface* Picture1; // preview of the source
    PictureSurface* Picture2; // turned preview
    PictureSurface* Picture3; // work copy, hidden
    PictureSurface* Picture4; // turned work copy, hidden
    PictureSurface* Picture5; // doubled output, hidden
    QLabel* lblfile;
    QLabel* lbltarget;

    // State.
    bool clockwise = false;
    bool counterClockwise = false;
    // Set by the last fit when the picture had to be made narrower or lower.
    bool widthShrunk = false;
    bool heightShrunk = false;

protected:
    void Form_Resize() override;

private:
    QString caption() const;
    int16_t angle() const;
    // Fits the picture into the surface's current box, records the shrunk
    // flags and leaves persistent drawing off.
    void FitPictureToPreview(PictureSurface& surface, const StdPicture& picture);
    // Centred in the window's client area.
    void centre(PictureSurface& surface);
    void setUnitsAndBoxes();
};

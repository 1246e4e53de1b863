#pragma once

#include "PictureSurface.h"
#include "PictureToolWindow.h"
#include "Raster.h"
#include "WatermarkWindowProfile.h"

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
struct StdPicture;

// What the text and logo watermark windows share: the job menus, the
// transparency levels, the preview with its output and enlargement surfaces,
// the mark placed by a click, the additive blend of a mark surface onto the
// preview and its copy into the output, and the doubling of the output when
// the fit reduced both sides. Each tool draws its own mark on Picture2.
class WatermarkWindow : public PictureToolWindow {
    Q_OBJECT

public:
    // Both profiles are the tools' static tables; the window keeps them.
    WatermarkWindow(
        MainWindowFace& main, const ToolProfile& profile, const WatermarkWindowProfile& look);

    // Handlers.
    void Form_Activate() override;
    void mnu_single_Click() { job().chooseSingleFile(); }
    void mnu_bulk_Click() { job().chooseBulkFolder(); }
    void mnu_folder_Click() { job().chooseTargetFolder(); }
    void mnu_loadpic_Click() { job().LoadPreviewPicture(); }
    void mnu_level_Click(int index); // mnu_10_Click ... mnu_90_Click
    virtual void mnu_txtwtr_Click() = 0;
    void mnu_sav_Click() { job().RunPictureJob(); }
    void mnu_exit_Click() { leave(); }
    void Picture1_MouseMove(double x, double y);
    void Picture1_Click();
    void Form_MouseMove();

    // The constant alpha of the current transparency level.
    virtual uint8_t sourceConstantAlpha() const;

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

    // Controls.
    QMenu* mnu_file;
    QAction* mnu_single;
    QAction* mnu_bulk;
    QAction* mnu_folder;
    QAction* mnu_loadpic;
    QMenu* mnu_tranparent;
    QList<QAction*> mnu_levels; // mnu_10 ... mnu_90, as the profile lists them
    QAction* mnu_txtwtr;
    QAction* mnu_sav;
    QAction* mnu_exit;
    PictureSurface* Picture1; // the preview
    PictureSurface* Picture2; // the mark, white or coloured on black; never shown
    PictureSurface* Picture3; // the composed picture that is saved; never shown
    PictureSurface* Picture4; // the output at twice its size; never shown
    QLabel* lbltransparent;
    QLabel* lblfile;
    QLabel* lbltarget;

    // State.
    QString transparencyLevel;
    double pointerX = 0, pointerY = 0; // pixels, over the preview
    int32_t markX = 0, markY = 0; // pixels from the fitted picture's top-left corner
    double fittedWidth = 0, fittedHeight = 0; // twips
    bool narrowed = false; // the last fit reduced the width
    bool shortened = false; // ... and then the height
    Raster::BLENDFUNCTION blendFunction { .SourceConstantAlpha = 0 };

protected:
    // The tool's mark: draw it on Picture2 and blend its w x h pixels with
    // blendOntoPreview(). Runs for a click and for every picture of a run.
    virtual void blendMark() = 0;
    // A click on the preview, once the mark position is taken. A tool whose
    // mark needs something around it for a click wraps blendMark() here.
    virtual void blendClickedMark() { blendMark(); }
    // Adds the w x h pixels of Picture2 at its origin to what the preview
    // shows, at the mark position, and copies the result into Picture3.
    void blendOntoPreview(int w, int h);

    // A label of the window's stack (Times New Roman 12 at 4680 twips); every
    // one of them is emptied after each processed picture.
    QLabel* makeLabel(const char* name, double topTwips);
    QString pick(const BilingualText& text) const { return ChildWindow::pick(text.bm, text.eng); }
    using ChildWindow::pick;

    void Form_Resize() override;

private:
    void FitPictureToPreview(const StdPicture& picture);
    // The fitted picture becomes the preview's own.
    void showPicture(const StdPicture& picture);
    void setUnits(PictureSurface::ScaleMode mode);
    void fillPreviewToClientArea();
    void showLevelLabel();

    const WatermarkWindowProfile& m_look;
    QList<QLabel*> m_labels;
};

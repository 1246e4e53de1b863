#pragma once

#include "ChildWindow.h"
#include "FolderListing.h"
#include "StdPicture.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class PictureView;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class cGDIP;

// The Animated GIF window: lists the ".bmp" and ".jpg" pictures of one folder
// after another, each with the delay standing in the delay box when it was
// listed, and joins them, in list order, into one endlessly looping GIF in
// the folder shown last.
class frm_AnimGif : public ChildWindow {
    Q_OBJECT

public:
    explicit frm_AnimGif(MainWindowFace& main, QWidget* parent = nullptr);
    ~frm_AnimGif() override;

    // Handlers.
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload() override;
    void Form_Unload() override;
    void cmddir_Click();
    void lstFiles_Click();
    void Command1_Click();
    void cmdCreate_Click();
    void txtdelay_Change();
    void txtdelay_LostFocus();
    void mnu_exit_Click();
    void gdip_Error(int32_t lGdiError, const QString& sErrorDesc, const QString& sClassName);

    // The graphics library object while the window is loaded; none before the
    // first activation and after unloading.
    cGDIP* gdip() const { return m_gdip.get(); }

    // Controls.
    QLabel* Label1_0; // caption of the delay box
    QLineEdit* txtdelay;
    QLabel* Label1_4; // "ms"
    QLabel* Label1_3; // note on the delay
    QLabel* Label1_2; // caption of the folder box
    QLineEdit* txtDirectory;
    QPushButton* cmddir;
    QPushButton* cmdCreate;
    QPushButton* Command1;
    QLabel* Label3; // note above the preview
    QFrame* Shape1;
    PictureView* Image1;
    QLabel* Label1_1; // caption of the list
    QListWidget* lstFiles;
    QAction* mnu_exit;

protected:
    // The platform as this window meets it; tests replace these to compose
    // paths for folders they must not touch, such as the root, or to make the
    // library fail to start.
    virtual std::unique_ptr<cGDIP> startLibrary();
    virtual FolderListing listFolder(const QString& folder);
    virtual StdPicture loadPreview(const QString& path);
    virtual bool writeGif(
        const QStringList& paths, const std::vector<int32_t>& delays, const QString& target);

private:
    void placeCaptions();
    void nameControls();
    void listTheFolder();
    void hideFrames();
    void failedToCreate(const QString& target);

    std::unique_ptr<cGDIP> m_gdip;
    QString m_lastLibraryError; // status text of the library's latest Error
};

/*
 * A child window that renames every file of a chosen folder. cmddir_Click asks for a folder, and
 * listTheFolder fills the Before list with paths joined from the folder box's text. cmdRen_Click
 * walks that list in order. For each file it composes the new name from the prefix box and the
 * file's position, checks and renames it through renameOne and the virtual file-system hooks, and
 * adds each success to the After list. At the end backToStart clears everything. The folder box's
 * text is the state the steps share: the listing and the renames both read it.
 */
#include "frm_RenBulk.h"

#include "BrowseForFolder.h"
#include "BusyPointer.h"
#include "Dialogs.h"
#include "DoEvents.h"
#include "FileExists.h"
#include "Controls.h"
#include "FileOps.h"
#include "HostPath.h"
#include "KeyFilters.h"
#include "NewFileName.h"
#include "PictureSurface.h"
#include "Screen.h"
#include "Services.h"
#include "WindowBackground.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr double kClientWidth = 14340; // twips, at design
constexpr double kClientHeight = 8910;
constexpr double kListTop = 2520;
constexpr double kListWidth = 6375;
// The lists run from 2520 to 8595 twips, inside the 8910-twip client. kListHeightMargin gives 8910
// - 2800 = 6110 at design size, close to this height.
constexpr double kListHeight = 6075;
// Below this much of the client area the lists follow the window's height.
constexpr double kListHeightMargin = 2800;

constexpr double kLabelWidth = 3000;
constexpr double kLabelHeight = 240;
constexpr double kBoxHeight = 315;

} // namespace

frm_RenBulk::frm_RenBulk(MainWindowFace& main, QWidget* parent)
    : ChildWindow(main, parent)
{
    setObjectName(QStringLiteral("frm_RenBulk"));
    setWindowTitle(QStringLiteral(" Renaming File in Bulk"));
    QWidget* area = &client();

    Label1_2 = Controls::label(area, "Label1_2", QStringLiteral("Folder:"));
    txtDirectory = new QLineEdit(area);
    txtDirectory->setObjectName(QStringLiteral("txtDirectory"));
    txtDirectory->setReadOnly(true);
    Label1_2->setBuddy(txtDirectory);
    cmddir = Controls::button(area, "cmddir", "Dir");

    Label3 = Controls::label(area, "Label3", QStringLiteral("Before"));
    lstFiles1 = Controls::list(area, "lstFiles1");
    Label3->setBuddy(lstFiles1);

    Label1_0 = Controls::label(area, "Label1_0", QStringLiteral("New Prefix Name"));
    txtname = new QLineEdit(area);
    txtname->setObjectName(QStringLiteral("txtname"));
    txtname->setMaxLength(100);
    installKeyFilter(txtname, FilterFileNameKey);
    Label1_0->setBuddy(txtname);
    cmdRen = Controls::button(area, "cmdRen", "Rename");
    cmdclr = Controls::button(area, "cmdclr", "Clear");

    Label2 = Controls::label(area, "Label2", QStringLiteral("After"));
    lstFiles2 = Controls::list(area, "lstFiles2");
    Label2->setBuddy(lstFiles2);
    // This first call names the lists from the English captions. Form_Activate calls it again once
    // the captions are in the chosen language.
    nameLists();

    // Positions are in design twips; each list's caption sits one label height (240) above
    // kListTop.
    Controls::placeTwips(Label1_2, 480, 840, kLabelWidth, kLabelHeight);
    Controls::placeTwips(txtDirectory, 480, 1080, 5445, kBoxHeight);
    Controls::placeTwips(cmddir, 6120, 1035, 735, 375);
    Controls::placeTwips(Label3, 480, kListTop - kLabelHeight, kLabelWidth, kLabelHeight);
    Controls::placeTwips(lstFiles1, 480, kListTop, kListWidth, kListHeight);
    Controls::placeTwips(Label1_0, 7440, 840, kLabelWidth, kLabelHeight);
    Controls::placeTwips(txtname, 7440, 1080, 6405, kBoxHeight);
    Controls::placeTwips(cmdRen, 8400, 1560, 2055, 495);
    Controls::placeTwips(cmdclr, 11160, 1560, 2055, 495);
    Controls::placeTwips(Label2, 7440, kListTop - kLabelHeight, kLabelWidth, kLabelHeight);
    Controls::placeTwips(lstFiles2, 7440, kListTop, kListWidth, kListHeight);

    mnu_exit = menuBar()->addAction(QStringLiteral("&Exit"));
    mnu_exit->setObjectName(QStringLiteral("mnu_exit"));

    connect(cmddir, &QPushButton::clicked, this, &frm_RenBulk::cmddir_Click);
    connect(cmdRen, &QPushButton::clicked, this, &frm_RenBulk::cmdRen_Click);
    connect(cmdclr, &QPushButton::clicked, this, &frm_RenBulk::cmdclr_Click);
    connect(mnu_exit, &QAction::triggered, this, &frm_RenBulk::mnu_exit_Click);

    // The menu bar's height is added so the client area, below it, keeps the design size.
    resize(Screen::twipsToPixels(kClientWidth, 0),
        Screen::twipsToPixels(kClientHeight, 1) + menuBar()->sizeHint().height());
}

frm_RenBulk::~frm_RenBulk() = default;

void frm_RenBulk::Form_Activate()
{
    // pick takes the Malay or the English text according to the main window's language.
    setWindowTitle(pick(" Menamakan Fail Secara Pukal", " Rename File in Bulk"));
    Label1_0->setText(pick("Nama Awalan Baru", "New Prefix Name"));
    Label1_2->setText(pick("Direktori", "Directory"));
    Label3->setText(pick("Sebelum", "Before"));
    Label2->setText(pick("Selepas", "After"));
    cmdRen->setText(pick("Nama Semula", "Rename"));
    cmdclr->setText(pick("Padam", "Clear"));
    mnu_exit->setText(pick("Keluar", "Exit"));
    // This must follow the caption changes so the lists' accessible names match the new language.
    // Hiding both lists makes every activation start with nothing listed.
    nameLists();
    lstFiles1->hide();
    lstFiles2->hide();
}

// Screen readers take a box's name from its buddy label, but a list's only
// from its own accessible name: give each list its caption.
void frm_RenBulk::nameLists()
{
    lstFiles1->setAccessibleName(Label3->text());
    lstFiles2->setAccessibleName(Label2->text());
}

void frm_RenBulk::Form_Resize()
{
    // When paintWindowBackground reports false, the lists keep their current size.
    if (!paintWindowBackground(client(), QStringLiteral("renbulk.jpg"), isMinimized()))
        return;
    // A window shorter than the margin gets empty lists, not negative ones.
    const int height
        = std::max(0, Screen::twipsToPixels(client().heightTwips() - kListHeightMargin, 1));
    // Only the height follows the window; each list's width stays as placed.
    lstFiles1->resize(lstFiles1->width(), height);
    lstFiles2->resize(lstFiles2->width(), height);
}

void frm_RenBulk::cmddir_Click()
{
    // Clearing first means that even a cancelled choice leaves both lists empty.
    lstFiles1->clear();
    lstFiles2->clear();
    const QString folder = SelectFolder(this);
    if (folder.isEmpty()) {
        noticeNoSourceFolder();
        txtDirectory->setFocus();
        return;
    }
    // Only the Before list is shown here; the After list waits for the first rename.
    lstFiles1->show();
    txtDirectory->setText(folder);
    listTheFolder();
}

void frm_RenBulk::listTheFolder()
{
    BusyPointer busy;
    DoEvents();
    const QString shown = txtDirectory->text();
    // The listing gets the folder with a trailing separator, while each item is joined from the
    // box's text as it stands.
    FolderListing listing = listFolder(HostPath::withTrailingSeparator(shown));
    // If the folder cannot be listed at all, the message is shown in the current language and the
    // Before list stays empty.
    if (listing.failure()) {
        Services::dialogs().plain(this, QStringLiteral("Error"),
                                  listing.failure()->description.pick(varbahasa()));
        return;
    }
    // next() yields one entry at a time until it returns an empty result; each entry carries
    // either a failure or a name.
    while (const auto entry = listing.next()) {
        DoEvents();
        if (entry->failure) {
            // Yes skips this entry and keeps listing. No stops, and the items already added stay
            // in the list.
            if (Services::dialogs().question(this, QStringLiteral("Error"),
                                             entry->failure->description.pick(varbahasa())
                                                 + QStringLiteral("\nContinue?")))
                continue;
            return;
        }
        // The box's text and the name joined as they stand: the root gives "//name".
        lstFiles1->addItem(shown + HostPath::separator() + entry->name);
    }
}

void frm_RenBulk::cmdRen_Click()
{
    int renamed = 0;
    // i is the file's position in the new name. A failed file that the user continues past still
    // uses up its position: a failure at 3 means the next file gets 4.
    for (int i = 0; i < lstFiles1->count(); ++i) {
        // From position NewFileName::kLimit on, the loop stops with a notice; the files before it
        // keep their new names.
        if (i >= NewFileName::kLimit) {
            Services::dialogs().notice(this, QStringLiteral("Lumaro"),
                pick("Jumlah fail melebihi had (9999)!",
                    "The number of files exceeds the limit (9999)!"));
            break;
        }
        lstFiles2->show();
        // entry is the full list item, which lookUp checks; name is its last part, and the rename
        // uses the folder plus that name.
        const QString folder = HostPath::withTrailingSeparator(txtDirectory->text());
        const QString entry = lstFiles1->item(i)->text();
        const QString name = HostPath::fileName(entry);
        const QString newName = NewFileName::compose(txtname->text(), i, name);
        const MaybeFailure failure = renameOne(entry, folder, name, newName);
        if (failure) {
            // The file keeps its old name; the ones before it keep their new ones.
            if (Services::dialogs().question(this, QStringLiteral("Error"),
                                             failure->description.pick(varbahasa())
                                                 + QStringLiteral("\nContinue?")))
                continue;
            break;
        }
        // Only successes are counted; a path that already bore its new name counts too, since
        // renameFile reports success for it.
        ++renamed;
        lstFiles2->addItem(folder + newName);
    }
    Services::dialogs().notice(this, QStringLiteral("Lumaro"),
        QString::number(renamed) + pick(" fail telah dinamakan semula.", " files were renamed."));
    // Every run ends by clearing both lists and both boxes, including the After list just filled.
    backToStart();
}

MaybeFailure frm_RenBulk::renameOne(
    const QString& entry, const QString& folder, const QString& name, const QString& newName)
{
    const QString from = folder + name;
    // A file gone since the listing yields a FileNotFound failure, with the text in both languages
    // and an empty third field.
    if (!lookUp(entry))
        return Failure{FailureNumber::FileNotFound,
                       {QStringLiteral("Tidak dapat menamakan semula %1: fail itu tiada lagi "
                                       "dalam direktori")
                            .arg(from),
                        QStringLiteral("Cannot rename %1: the file is no longer in the folder")
                            .arg(from)},
                       QString()};
    // The new name is checked before anything on disk is touched; a name that fails staysInFolder
    // gives a FileIo failure.
    if (!NewFileName::staysInFolder(newName))
        return Failure{FailureNumber::FileIo,
                       {QStringLiteral("Tidak dapat menamakan semula %1 kepada %2: nama baru "
                                       "bukan nama fail yang sah dalam direktori ini")
                            .arg(from, folder + newName),
                        QStringLiteral("Cannot rename %1 to %2: the new name is not a file name "
                                       "of this folder")
                            .arg(from, folder + newName)},
                       QString()};
    // renameFile is the virtual hook, so tests decide what a rename does.
    return renameFile(from, folder + newName);
}

void frm_RenBulk::cmdclr_Click() { backToStart(); }

void frm_RenBulk::backToStart()
{
    lstFiles1->clear();
    lstFiles1->hide();
    lstFiles2->clear();
    lstFiles2->hide();
    txtDirectory->clear();
    txtname->clear();
}

// leave hides the window rather than destroying it, so it can be shown again.
void frm_RenBulk::mnu_exit_Click() { leave(); }

FolderListing frm_RenBulk::listFolder(const QString& folder)
{
    // The default hooks go straight to the file system; tests override them.
    return FolderListing::ofFolder(folder);
}

bool frm_RenBulk::lookUp(const QString& path) { return FileExists(path); }

MaybeFailure frm_RenBulk::renameFile(const QString& from, const QString& to)
{
    // A file that already has its new name succeeds without touching the disk.
    if (from == to)
        return std::nullopt; // already named so: nothing to do
    // The new name must not already exist; an existing file there is never replaced.
    return FileOps::renameNoReplace(from, to);
}

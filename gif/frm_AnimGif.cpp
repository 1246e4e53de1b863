#include "frm_AnimGif.h"

#include "AnimGifTexts.h"

#include "BrowseForFolder.h"
#include "BusyPointer.h"
#include "Controls.h"
#include "Dialogs.h"
#include "DoEvents.h"
#include "EditStyle.h"
#include "FrameList.h"
#include "HostPath.h"
#include "KeyFilters.h"
#include "LostFocus.h"
#include "PictureSurface.h"
#include "PictureView.h"
#include "RuntimeError.h"
#include "Screen.h"
#include "Services.h"
#include "WindowBackground.h"
#include "cGDIP.h"
#include "cMultiPage.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

constexpr double kClientWidth = 14340; // twips, at design
constexpr double kClientHeight = 8640;
// With a background the list and the preview follow the window's height,
// less these margins.
constexpr double kListHeightMargin = 2440;
constexpr double kPreviewHeightMargin = 2580;


// The box's text as a whole number, when it is one: digits only, blanks
// around them aside.
std::optional<qint64> wholeNumber(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

void setBoxColour(QWidget* box, QColor colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

frm_AnimGif::frm_AnimGif(MainWindowFace& main, QWidget* parent)
    : ChildWindow(main, parent)
{
    setObjectName(QStringLiteral("frm_AnimGif"));
    setWindowTitle(QStringLiteral(" Create Animated GIF File"));
    QWidget* area = &client();
    // The small font the layout was made for.
    QFont font = area->font();
    font.setPointSizeF(8);
    area->setFont(font);

    Label1_0 = Controls::label(area, "Label1_0", QStringLiteral("Delay"));
    txtdelay = new QLineEdit(QString::fromLatin1(AnimGifTexts::kDefaultDelay), area);
    txtdelay->setObjectName(QStringLiteral("txtdelay"));
    txtdelay->setMaxLength(5);
    setBoxColour(txtdelay, Qt::white);
    installKeyFilter(txtdelay, FilterDigitKey);
    installLostFocus(txtdelay, [this] { txtdelay_LostFocus(); });
    Label1_0->setBuddy(txtdelay);
    Label1_4 = Controls::label(area, "Label1_4", QStringLiteral("ms"));
    Label1_3 = Controls::label(area, "Label1_3", QStringLiteral("*transition time"));

    Label1_2 = Controls::label(area, "Label1_2", QStringLiteral("Directory"));
    txtDirectory = new QLineEdit(area);
    txtDirectory->setObjectName(QStringLiteral("txtDirectory"));
    txtDirectory->setReadOnly(true);
    setBoxColour(txtDirectory, QColor(224, 224, 224));
    Label1_2->setBuddy(txtDirectory);
    cmddir = Controls::button(area, "cmddir", "Dir");
    cmdCreate = Controls::button(area, "cmdCreate", "Create GIF");
    Command1 = Controls::button(area, "Command1", "Clear");

    Label3 = Controls::label(area, "Label3",
        QStringLiteral("Only For Preview : Size might be vary with the original image"));
    // The frame first: the preview is drawn over it and leaves it showing
    // while it has no picture.
    Shape1 = new QFrame(area);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    QPalette grey = Shape1->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    Shape1->setPalette(grey);
    Image1 = new PictureView(QStringLiteral("Image1"), area);

    Label1_1 = Controls::label(area, "Label1_1", QStringLiteral("Picture Files"));
    lstFiles = Controls::list(area, "lstFiles");
    setBoxColour(lstFiles, QColor(224, 224, 224));
    placeCaptions();
    nameControls();
    Controls::placeTwips(txtdelay, 1440, 720, 645, 285);
    Controls::placeTwips(txtDirectory, 1440, 1320, 5565, 285);
    Controls::placeTwips(cmddir, 7200, 1320, 735, 345);
    Controls::placeTwips(cmdCreate, 9480, 1200, 1935, 495);
    Controls::placeTwips(Command1, 12000, 1200, 1935, 495);
    Controls::placeTwips(Shape1, 480, 2160, 8895, 6135);
    Controls::placeTwips(Image1, 480, 2160, 8895, 6135);
    Controls::placeTwips(lstFiles, 9480, 2160, 4455, 6105);

    mnu_exit = menuBar()->addAction(QStringLiteral("&Exit"));
    mnu_exit->setObjectName(QStringLiteral("mnu_exit"));

    connect(cmddir, &QPushButton::clicked, this, &frm_AnimGif::cmddir_Click);
    connect(cmdCreate, &QPushButton::clicked, this, &frm_AnimGif::cmdCreate_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_AnimGif::Command1_Click);
    connect(lstFiles, &QListWidget::itemSelectionChanged, this, &frm_AnimGif::lstFiles_Click);
    connect(txtdelay, &QLineEdit::textChanged, this, &frm_AnimGif::txtdelay_Change);
    connect(mnu_exit, &QAction::triggered, this, &frm_AnimGif::mnu_exit_Click);

    hideFrames();
    resize(Screen::twipsToPixels(kClientWidth, 0),
        Screen::twipsToPixels(kClientHeight, 1) + menuBar()->sizeHint().height());
}

frm_AnimGif::~frm_AnimGif() = default;

void frm_AnimGif::Form_Activate()
{
    // The new object starts the library before the old one shuts it down.
    try {
        std::unique_ptr<cGDIP> fresh = startLibrary();
        connect(fresh.get(), &cGDIP::Error, this, &frm_AnimGif::gdip_Error);
        m_gdip = std::move(fresh);
    } catch (const RuntimeError& failure) {
        // The window goes on with the object it had, if any.
        Services::dialogs().plain(this, QStringLiteral("Error"), failure.description(varbahasa()));
    }
    setWindowTitle(pick(" Bina Fail GIF Animasi", " Create Animated GIF File"));
    Label1_0->setText(pick("Tempoh", "Delay"));
    Label1_1->setText(pick("Fail-fail Gambar", "Picture Files"));
    Label1_2->setText(pick("Direktori", "Directory"));
    Label1_3->setText(pick("*masa peralihan", "*transition time"));
    Label3->setText(pick("Hanya Untuk Paparan: Saiz mungkin berbeza dengan imej asal",
        "Only For Preview : Size might be vary with the original image"));
    cmdCreate->setText(pick("Bina GIF", "Create GIF"));
    Command1->setText(pick("Padam", "Clear"));
    mnu_exit->setText(pick("Keluar", "Exit"));
    placeCaptions();
    nameControls();
    lstFiles->clear();
    Image1->clearPicture();
    hideFrames();
    EditStyle::addNumber(txtdelay);
}

// Captions sit where the layout puts them; one longer than its place there
// (a Malay caption, a larger font) grows to the right instead of being cut off.
void frm_AnimGif::placeCaptions()
{
    const struct {
        QLabel* label;
        double left, top, width, height;
    } places[] = {
        { Label1_0, 480, 720, 555, 195 },
        { Label1_4, 2160, 720, 270, 210 },
        { Label1_3, 2640, 720, 1395, 195 },
        { Label1_2, 480, 1320, 540, 195 },
        { Label3, 480, 1845, 6375, 195 },
        { Label1_1, 9480, 1920, 2145, 195 },
    };
    for (const auto& place : places) {
        Controls::placeTwips(place.label, place.left, place.top, place.width, place.height);
        const int needed = place.label->sizeHint().width();
        if (needed > place.label->width())
            place.label->resize(needed, place.label->height());
    }
}

// Screen readers take a box's name from its buddy label, but a list's only
// from its own accessible name: give the list its caption.
void frm_AnimGif::nameControls() { lstFiles->setAccessibleName(Label1_1->text()); }

void frm_AnimGif::hideFrames()
{
    Image1->hide();
    Shape1->hide();
    lstFiles->hide();
}

void frm_AnimGif::Form_Resize()
{
    if (!paintWindowBackground(client(), QStringLiteral("animbg.jpg"), isMinimized()))
        return;
    if (lstFiles->isHidden() || Shape1->isHidden() || Image1->isHidden())
        return;
    // A window shorter than the margins gets empty boxes, not negative ones.
    const double clientHeight = client().heightTwips();
    const int listHeight = std::max(0, Screen::twipsToPixels(clientHeight - kListHeightMargin, 1));
    const int previewHeight
        = std::max(0, Screen::twipsToPixels(clientHeight - kPreviewHeightMargin, 1));
    lstFiles->resize(lstFiles->width(), listHeight);
    Shape1->resize(Shape1->width(), previewHeight);
    Image1->resize(Image1->width(), previewHeight);
}

void frm_AnimGif::cmddir_Click()
{
    const QString folder = SelectFolder(this);
    if (folder.isEmpty()) {
        noticeNoSourceFolder();
        txtDirectory->setFocus();
        return;
    }
    Image1->show();
    Shape1->show();
    lstFiles->show();
    txtDirectory->setText(folder);
    if (txtdelay->text().isEmpty()) {
        Services::dialogs().notice(this, QString::fromLatin1(AnimGifTexts::title),
            pick(AnimGifTexts::noDelay.bm, AnimGifTexts::noDelay.eng));
        txtdelay->setFocus();
        return;
    }
    listTheFolder();
}

void frm_AnimGif::listTheFolder()
{
    BusyPointer busy;
    DoEvents();
    // The preview now shows what is being listed; a click on any entry,
    // the one selected before included, brings that entry back.
    lstFiles->clearSelection();
    const QString shown = txtDirectory->text();
    FolderListing listing = listFolder(HostPath::withTrailingSeparator(shown));
    if (listing.failure()) {
        Services::dialogs().plain(
            this, QStringLiteral("Error"), listing.failure()->description.pick(varbahasa()));
        Image1->clearPicture();
        return;
    }
    while (const auto entry = listing.next()) {
        if (!FrameList::isFramePicture(entry->name))
            continue;
        const QString path = FrameList::entryText(shown, entry->name);
        try {
            ::raise(entry->failure);
            Image1->setPicture(loadPreview(path).image);
        } catch (const RuntimeError& failure) {
            if (Services::dialogs().question(this, QStringLiteral("Error"),
                    failure.description(varbahasa()) + QStringLiteral("\nContinue?")))
                continue;
            Image1->clearPicture();
            return;
        }
        DoEvents();
        auto* item = new QListWidgetItem(FrameList::entryText(txtDirectory->text(), entry->name));
        item->setData(Qt::UserRole, int(FrameList::delayFor(txtdelay->text())));
        lstFiles->addItem(item);
    }
}

void frm_AnimGif::lstFiles_Click()
{
    const QList<QListWidgetItem*> selected = lstFiles->selectedItems();
    if (selected.isEmpty())
        return;
    try {
        Image1->setPicture(loadPreview(selected.first()->text()).image);
    } catch (const RuntimeError& failure) {
        // Gone or changed since it was listed: say so, and show no stale picture.
        Image1->clearPicture();
        Services::dialogs().plain(this, QStringLiteral("Error"), failure.description(varbahasa()));
    }
}

void frm_AnimGif::Command1_Click()
{
    Image1->clearPicture();
    lstFiles->clear();
    hideFrames();
    txtDirectory->clear();
    txtdelay->setText(QString::fromLatin1(AnimGifTexts::kDefaultDelay));
}

void frm_AnimGif::cmdCreate_Click()
{
    if (lstFiles->count() == 0) {
        Services::dialogs().plain(
            this, QString::fromLatin1(AnimGifTexts::title), pick(AnimGifTexts::noFiles.bm, AnimGifTexts::noFiles.eng));
        return;
    }
    // After a build the list is kept but the folder box is empty: without a
    // folder shown the file would land in the root of the file system.
    if (txtDirectory->text().isEmpty()) {
        noticeNoSourceFolder();
        return;
    }
    BusyPointer busy;
    QStringList paths;
    std::vector<int32_t> delays;
    paths.reserve(lstFiles->count());
    delays.reserve(size_t(lstFiles->count()));
    for (int i = 0; i < lstFiles->count(); ++i) {
        const QListWidgetItem* item = lstFiles->item(i);
        paths << item->text();
        delays.push_back(item->data(Qt::UserRole).toInt());
    }
    const QString target = FrameList::outputPath(txtDirectory->text());
    m_lastLibraryError.clear();
    const bool written = writeGif(paths, delays, target);
    busy.restore();
    if (!written) {
        failedToCreate(target);
        return;
    }
    Services::dialogs().plain(this, QString::fromLatin1(AnimGifTexts::title),
        pick(AnimGifTexts::created.bm, AnimGifTexts::created.eng));
    // The writer leaves out a picture it cannot read and still makes the
    // file: the user must not take it for the whole list.
    if (!m_lastLibraryError.isEmpty())
        Services::dialogs().notice(this, QString::fromLatin1(AnimGifTexts::title),
            pick("Sebahagian gambar dalam senarai tidak dapat dibaca dan tidak dimasukkan ke "
                 "dalam %1.\nRalat terakhir: %2",
                "Some pictures of the list could not be read and were left out of %1.\nLast "
                "error: %2")
                .arg(target, m_lastLibraryError));
    hideFrames();
    txtDirectory->clear();
    txtdelay->setText(QString::fromLatin1(AnimGifTexts::kDefaultDelay));
}

// The writer changes nothing on disk when it fails; the user must still hear
// that no file was made, and the library's own word for why.
void frm_AnimGif::failedToCreate(const QString& target)
{
    QString text = pick(
        "Fail GIF Animasi %1 tidak dapat dibina.", "The animated GIF file %1 could not be created.")
                       .arg(target);
    if (!m_lastLibraryError.isEmpty())
        text += pick("\nRalat terakhir: %1", "\nLast error: %1").arg(m_lastLibraryError);
    Services::dialogs().notice(this, QString::fromLatin1(AnimGifTexts::title), text);
}

void frm_AnimGif::txtdelay_Change()
{
    if (!wholeNumber(txtdelay->text()))
        txtdelay->clear();
}

void frm_AnimGif::txtdelay_LostFocus()
{
    // An empty box is left alone: listing asks for a delay itself.
    const std::optional<qint64> delay = wholeNumber(txtdelay->text());
    if (!delay || *delay <= AnimGifTexts::kDelayLimit)
        return;
    Services::dialogs().error(this, QString::fromLatin1(AnimGifTexts::title),
        pick(AnimGifTexts::delayLimit.bm, AnimGifTexts::delayLimit.eng));
    txtdelay->setText(QString::fromLatin1(AnimGifTexts::kDefaultDelay));
    txtdelay->setFocus();
}

void frm_AnimGif::mnu_exit_Click() { leave(); }

void frm_AnimGif::Form_QueryUnload()
{
    leave();
    Form_Unload();
}

void frm_AnimGif::Form_Unload()
{
    m_gdip.reset();
    // The next visit starts as a window loaded afresh.
    txtDirectory->clear();
    txtdelay->setText(QString::fromLatin1(AnimGifTexts::kDefaultDelay));
}

void frm_AnimGif::gdip_Error(int32_t, const QString& sErrorDesc, const QString&)
{
    // Nothing is shown here; a build that fails or leaves pictures out names
    // the latest one.
    m_lastLibraryError = sErrorDesc;
}

std::unique_ptr<cGDIP> frm_AnimGif::startLibrary() { return std::make_unique<cGDIP>(); }

FolderListing frm_AnimGif::listFolder(const QString& folder)
{
    return FolderListing::ofFolder(folder);
}

StdPicture frm_AnimGif::loadPreview(const QString& path)
{
    // Large JPEGs are decoded no larger than the preview needs.
    return LoadPicture(path, Image1->size());
}

bool frm_AnimGif::writeGif(
    const QStringList& paths, const std::vector<int32_t>& delays, const QString& target)
{
    if (!m_gdip)
        return false;
    cMultiPage writer;
    return writer.SaveMultipageGif(paths, delays, target, *m_gdip, 0);
}

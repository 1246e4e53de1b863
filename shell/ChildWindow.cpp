/*
 * Base of the application's child windows. Each one is a QMainWindow with a picture surface as its
 * client area, tied to the main window for its language and for handing control back. Qt events
 * become the Form_* hooks. Resizes and window-state changes call Form_Resize. A show made by the
 * program raises and activates the window and reports it to the activation tracker, where the
 * constructor registered Form_Activate. Closing goes through Form_QueryUnload unless unload() was
 * called first.
 */
#include "ChildWindow.h"

#include "ActivationTracker.h"
#include "Dialogs.h"
#include "Language.h"
#include "MainWindowFace.h"
#include "PictureSurface.h"
#include "Services.h"

#include <QCloseEvent>
#include <QShowEvent>

ChildWindow::ChildWindow(MainWindowFace& main, QWidget* parent)
    : QMainWindow(parent)
    , m_main(main)
    , m_client(new PictureSurface(QStringLiteral("client"), this))
{
    m_client->setBackColor(0xF0F0F0);
    m_client->setAccessibleName(QString());
    setCentralWidget(m_client);
    ActivationTracker::instance().track(this, [this] { Form_Activate(); });
}

ChildWindow::~ChildWindow() = default;

QString ChildWindow::varbahasa() const { return m_main.varbahasa(); }
bool ChildWindow::malay() const { return isMalay(m_main.varbahasa()); }
QString ChildWindow::pick(const char* bm, const char* eng) const
{
    return ::pick(m_main.varbahasa(), bm, eng);
}

void ChildWindow::noticeNoSourceFolder()
{
    Services::dialogs().notice(this, pick("Lumaro: Direktori Tidak Sah", "Lumaro: Invalid Path"),
        pick("Sila nyatakan Direktori Sumber!", "Please specify Source Directory!"));
}

void ChildWindow::leave()
{
    // The main window is re-enabled and repainted before this one hides, then given the focus.
    m_main.setMainEnabled(true);
    m_main.repaintMain();
    hide();
    m_main.activateMain();
}

void ChildWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only shows made by the program count as activations; window-system shows are skipped.
    if (!event->spontaneous()) {
        raise();
        activateWindow();
        ActivationTracker::instance().activated(this);
    }
}

void ChildWindow::unload()
{
    m_unloading = true;
    close();
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // Set only by unload(), so only that path runs Form_Unload and lets the close happen.
    if (m_unloading) {
        Form_Unload();
        event->accept();
        return;
    }
    // The close box leaves the window; it is kept for the next visit.
    event->ignore();
    Form_QueryUnload();
}

void ChildWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void ChildWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

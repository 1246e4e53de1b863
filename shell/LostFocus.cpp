/*
 * Watches a control for losing focus, using an event filter parented to the control so the filter
 * is deleted with it. Focus lost to window deactivation or to a popup is ignored; any other loss
 * queues a call of the handler.
 */
#include "LostFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace {

class LostFocusWatch : public QObject {
public:
    LostFocusWatch(QWidget* control, std::function<void()> handler)
        : QObject(control)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Queued on the watch object, so the handler runs after the focus change has finished,
            // and a call still waiting when the control is destroyed goes away with it.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(
                    this, [this] { m_handler(); }, Qt::QueuedConnection);
        }
        // The event is always passed on and never consumed, so the control still handles its own
        // focus loss.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void installLostFocus(QWidget* control, std::function<void()> handler)
{
    control->installEventFilter(new LostFocusWatch(control, std::move(handler)));
}

/*
 * Adds a digits-only key filter to a line edit; the filter is a child of the box, found again by
 * its object name, so adding it twice installs one filter.
 */
#include "EditStyle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class NumberStyle : public QObject {
public:
    explicit NumberStyle(QLineEdit* box)
        : QObject(box)
    {
        setObjectName(QStringLiteral("EditStyle::number"));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        for (const QChar c : static_cast<QKeyEvent*>(event)->text()) {
            // Codes below 0x20 and DEL pass, so keys such as Backspace and Ctrl+V still reach the
            // box.
            const bool control = c.unicode() < 0x20 || c.unicode() == 0x7F;
            if (!control && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                return true;
        }
        // Returning true above swallowed the key; false lets digit and control keys through.
        return false;
    }
};

bool hasNumberStyle(const QLineEdit* box)
{
    return box->findChild<QObject*>(QStringLiteral("EditStyle::number"), Qt::FindDirectChildrenOnly)
        != nullptr;
}

} // namespace

namespace EditStyle {

void addNumber(QLineEdit* box)
{
    if (hasNumberStyle(box))
        return;
    box->setInputMethodHints(box->inputMethodHints() | Qt::ImhDigitsOnly);
    box->installEventFilter(new NumberStyle(box));
}

bool hasNumber(const QLineEdit* box) { return hasNumberStyle(box); }

} // namespace EditStyle

/*
 * Makes the controls every window uses. Each maker creates the widget under the given parent, sets
 * its object name from the C string, and returns it, so callers can find a control by that name.
 * placeTwips converts design geometry in twips to pixels through Screen, passing 0 for left and
 * width and 1 for top and height.
 */
#include "Controls.h"

#include "Screen.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace Controls {

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(Screen::twipsToPixels(left, 0), Screen::twipsToPixels(top, 1),
                        Screen::twipsToPixels(width, 0), Screen::twipsToPixels(height, 1));
}

QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    auto* made = new QLabel(caption, parent);
    made->setObjectName(QLatin1String(name));
    // Opaque, as labels are by default on the platform the program comes
    // from: readable over any window background.
    made->setAutoFillBackground(true);
    return made;
}

QLabel* timesLabel(QWidget* parent, const char* name, double points)
{
    // The label gets an empty caption here; only the font family and point size are changed
    // afterwards, so it stays opaque like every other label.
    QLabel* made = label(parent, name);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    made->setFont(font);
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

QListWidget* list(QWidget* parent, const char* name)
{
    auto* made = new QListWidget(parent);
    made->setObjectName(QLatin1String(name));
    // With sorting off, items keep the order they were added in. Batched layout lets a long list
    // fill in steps rather than all at once.
    made->setSortingEnabled(false);
    made->setSelectionMode(QAbstractItemView::SingleSelection);
    made->setUniformItemSizes(true);
    made->setLayoutMode(QListView::Batched);
    return made;
}

// Returns the same action, so the call can wrap a creation expression and name it in one line.
QAction* named(QAction* action, const char* name)
{
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace Controls

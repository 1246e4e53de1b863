#pragma once

#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// Controls as every window makes them: named after the control, placed in
// twips on the window's client area.
namespace Controls {

// Moves and sizes the widget; all four values in twips.
void placeTwips(QWidget* widget, double left, double top, double width, double height);

QLabel* label(QWidget* parent, const char* name, const QString& caption = QString());
// A label in "Times New Roman" at the given point size.
QLabel* timesLabel(QWidget* parent, const char* name, double points);
QPushButton* button(QWidget* parent, const char* name, const char* caption);
// An unsorted list with single selection whose items all have one height,
// so that adding one never measures the others again.
QListWidget* list(QWidget* parent, const char* name);
QAction* named(QAction* action, const char* name);

} // namespace Controls

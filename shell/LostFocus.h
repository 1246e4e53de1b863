#pragma once

#include <functional>

class QWidget;

// Runs handler when focus leaves the control for another control of the
// program, once that change is complete (so a message the handler shows does
// not cut into it). Focus going to another application, or to a message box
// or menu coming up, is not leaving the control.
void installLostFocus(QWidget* control, std::function<void()> handler);

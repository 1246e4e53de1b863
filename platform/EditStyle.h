#pragma once

class QLineEdit;

// Styles a window switches on for an edit box at run time, as the platform
// the program comes from adds them to a box's window style.
namespace EditStyle {

// Digits only: a typed character other than 0 to 9 is refused; editing keys
// and control codes (Backspace, Ctrl+V) pass, and pasted or assigned text is
// not checked. Input methods are asked for digits. Adding the style to a box
// that has it changes nothing.
void addNumber(QLineEdit* box);
bool hasNumber(const QLineEdit* box);

} // namespace EditStyle

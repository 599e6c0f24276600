#pragma once

class QKeyEvent;

namespace orv {

// Escape without Shift, Control, Alt or Meta (Caps Lock and the keypad flag do not count), or the
// platform's cancel command: what closes the program's Escape-closable windows.
bool closesEscapeClosableWindow(const QKeyEvent& event);

}  // namespace orv

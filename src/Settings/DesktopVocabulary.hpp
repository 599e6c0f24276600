#pragma once

namespace orv {

// Whose names the interface gives the modifier keys and the system's own things: the original platform's,
// which the simulated desktop mimics, or those of the X session the program works on, where the Command key
// is Ctrl, Control is Super and Option is Alt.
enum class DesktopVocabulary { mac, x11 };

}  // namespace orv

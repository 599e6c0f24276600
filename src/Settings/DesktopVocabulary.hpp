#pragma once

#include <string_view>

namespace orv {

// Whose names the interface gives the modifier keys and the system's own things: the original platform's,
// which the simulated desktop mimics, or those of the X session the program works on, where the Command key
// is Ctrl, Control is Super and Option is Alt. Where the simulated desktop stands in for a session the program
// cannot work on (a Wayland one, an X display it cannot use), its services keep the original platform's names,
// but the keys are this keyboard's, as its window takes them, and the computer, what the program keeps on it and
// its power are this Linux one's.
enum class DesktopVocabulary { mac, x11, standIn };

// Whether the keys are named as this Linux keyboard's: Ctrl for Command, Alt for Option, Super for Control.
constexpr bool namesLinuxKeys(DesktopVocabulary vocabulary) {
    return vocabulary != DesktopVocabulary::mac;
}

// The image that stands for keyboard shortcuts: the Command sign, or a key cap reading Ctrl where the keys are
// this keyboard's.
constexpr std::string_view shortcutsSymbol(DesktopVocabulary vocabulary) {
    return namesLinuxKeys(vocabulary) ? "ctrl.keycap" : "command";
}

}  // namespace orv

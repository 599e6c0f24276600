#pragma once

#include "Settings/DesktopVocabulary.hpp"
#include "Settings/Hotkey.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The names of a modifier mask's keys in the desktop's order: the glyphs ⌃ ⌥ ⇧ ⌘, or on the X session the
// keys the program grabs there, Super, Ctrl, Alt and Shift, in the order Qt prints them.
std::vector<std::string_view> modifierNames(std::uint32_t modifiers, DesktopVocabulary vocabulary);

// Hotkey::keyName, but on the X session the keys in the places of the original platform's Delete and Forward
// Delete are named as printed there: Backspace and Delete.
std::string keyName(std::uint32_t keyCode, DesktopVocabulary vocabulary);

// A shortcut as menus show it: Hotkey::displayString ("⌃ ⌥ Z"), or on the X session the names joined by plus
// signs ("Super+Alt+Z").
std::string shortcutText(const Hotkey& hotkey, DesktopVocabulary vocabulary);

}  // namespace orv

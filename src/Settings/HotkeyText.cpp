#include "Settings/HotkeyText.hpp"

#include <array>
#include <utility>

namespace orv {
namespace {

using ModifierName = std::pair<std::uint32_t, std::string_view>;

constexpr std::array<ModifierName, 4> kGlyphs = {{
    {Hotkey::kControl, "⌃"},
    {Hotkey::kOption, "⌥"},
    {Hotkey::kShift, "⇧"},
    {Hotkey::kCommand, "⌘"},
}};

// The X session's keys for the stored modifiers, as the hot key grabs map them.
constexpr std::array<ModifierName, 4> kX11Names = {{
    {Hotkey::kControl, "Super"},
    {Hotkey::kCommand, "Ctrl"},
    {Hotkey::kOption, "Alt"},
    {Hotkey::kShift, "Shift"},
}};

constexpr std::uint32_t kDeleteKey = 51;
constexpr std::uint32_t kForwardDeleteKey = 117;

}  // namespace

std::vector<std::string_view> modifierNames(std::uint32_t modifiers, DesktopVocabulary vocabulary) {
    std::vector<std::string_view> names;
    for (const auto& [modifier, name] : namesLinuxKeys(vocabulary) ? kX11Names : kGlyphs) {
        if ((modifiers & modifier) != 0) {
            names.push_back(name);
        }
    }
    return names;
}

std::string keyName(std::uint32_t keyCode, DesktopVocabulary vocabulary) {
    if (namesLinuxKeys(vocabulary)) {
        if (keyCode == kDeleteKey) {
            return "Backspace";
        }
        if (keyCode == kForwardDeleteKey) {
            return "Delete";
        }
    }
    return Hotkey::keyName(keyCode);
}

std::string shortcutText(const Hotkey& hotkey, DesktopVocabulary vocabulary) {
    const std::string_view separator = namesLinuxKeys(vocabulary) ? "+" : " ";
    std::string text;
    for (const std::string_view name : modifierNames(hotkey.modifiers, vocabulary)) {
        text.append(name).append(separator);
    }
    return text + keyName(hotkey.keyCode, vocabulary);
}

}  // namespace orv

#pragma once

#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class LocalizedBundle;
class SettingsStore;

// The manual-command rows, shared by the status menu and the menu-bar panel.
namespace StatusMenuContent {

struct ManualAction {
    HotkeyAction action;
    // English; looked up in the string tables when shown.
    std::string title;
    Hotkey hotkey;
    // A modifier-tap gesture when one is configured for the command, else the hotkey's own text in the names
    // of the desktop's keys.
    std::string displayShortcut;
    std::string iconName;

    bool operator==(const ManualAction&) const = default;
};

// Fix last word, fix selection and undo, in that order.
std::vector<ManualAction> manualActions(const SettingsStore& settings, const LocalizedBundle& texts);

// "Left Shift" for one tap, "Left Shift 2×" for more; none while the trigger is off.
std::optional<std::string> gestureShortcutText(LayoutSwitchTrigger trigger, int tapCount, const LocalizedBundle& texts);

}  // namespace StatusMenuContent
}  // namespace orv

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// What choosing a status menu item does.
enum class StatusMenuCommand {
    none,
    openPermissions,
    switchLanguage,
    toggleEnabled,
    toggleAutoCorrection,
    selectAutoMode,
    fixLastWord,
    fixSelection,
    undoLastCorrection,
    showClipboardHistory,
    systemCopy,
    systemPaste,
    toggleDockMirror,
    selectDockBehavior,
    selectDockMirrorDisplay,
    openHotkeys,
    openSettings,
    checkForUpdates,
    openOnboarding,
    relaunch,
    quit,
};

// The shortcut a menu draws beside an item: the character the key types and the modifiers to hold.
struct StatusMenuKeyEquivalent {
    std::string key{};
    bool control = false;
    bool option = false;
    bool shift = false;
    bool command = false;

    bool operator==(const StatusMenuKeyEquivalent&) const = default;
};

// One item of the status menu as it reads when the menu opens; a submenu holder lists its own items.
struct StatusMenuItem {
    enum class Kind { command, label, submenu, separator };

    Kind kind = Kind::command;
    // Already translated.
    std::string title{};
    // A symbol name; empty for none.
    std::string iconName{};
    bool enabled = true;
    // On or off for items that carry a state; none for the others.
    std::optional<bool> state{};
    StatusMenuCommand command = StatusMenuCommand::none;
    // The item's represented object: the mode, behaviour or display it selects.
    std::optional<std::string> argument{};
    std::optional<StatusMenuKeyEquivalent> keyEquivalent{};
    std::string toolTip{};
    std::vector<StatusMenuItem> submenu{};

    bool operator==(const StatusMenuItem&) const = default;
};

}  // namespace orv

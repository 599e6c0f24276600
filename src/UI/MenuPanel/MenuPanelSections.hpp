#pragma once

#include "Displays/DisplayBrightnessController.hpp"
#include "Power/PowerSnapshot.hpp"
#include "Settings/AutoMode.hpp"
#include "UI/MenuPanel/MPPickerOptions.hpp"
#include "UI/MenuPanel/MenuPanelActions.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class LocalizedBundle;
class MenuPanelControls;
class SettingsStore;

// A row of the panel that starts something: the banner, the actions and the footer.
enum class MenuPanelCommand {
    openPermissions,
    switchLayout,
    clipboardHistory,
    quickClipboard,
    fixLastWord,
    fixSelection,
    undoLastCorrection,
    customizeHotkeys,
    openSettings,
    openAbout,
    relaunch,
    quit,
};

// One such row as the panel shows it; texts in the interface language.
struct MenuPanelCommandRow {
    MenuPanelCommand command;
    std::string icon;
    std::string title;
    // Shown at the trailing end; none for nothing.
    std::optional<std::string> hint{};
    bool enabled = true;

    bool operator==(const MenuPanelCommandRow&) const = default;
};

// The Correction section as the settings read now.
struct MenuPanelCorrectionRows {
    // The layout-switch key's name; none while the trigger is off.
    std::optional<std::string> switchHint;
    bool typingOn = false;
    // "Typing On" or "Typing Off".
    std::string typingTitle;
    bool automaticCorrectionOn = false;
    std::vector<MPPickerOption<AutoMode>> sensitivityOptions;
    // The mode automatic correction uses, or would use once switched on.
    AutoMode sensitivity = AutoMode::conservative;
    bool sensitivityEnabled = false;
};

// The Dock section: the panel only writes the settings the Dock copies follow.
struct MenuPanelDockRows {
    bool mirrorEnabled = false;
    // Values are the stored raw behaviours.
    std::vector<MPPickerOption<std::string>> behaviorOptions;
    std::string behavior;
    // "Automatic" (the empty text), then a display number per display that can carry a copy.
    std::vector<MPPickerOption<std::string>> targetOptions;
    // As stored, also when it names no display on offer: the picker then shows "Automatic".
    std::string target;
};

// The rules of the menu-bar panel's sections, rebuilt from the settings and the controller's state at every
// redraw; the panel keeps no copy of them.
namespace MenuPanelSections {

// While the keyboard event tap is wanted and a permission is missing.
bool showsPermissionsBanner(const SettingsStore& settings, bool permissionsNeeded);
MenuPanelCommandRow permissionsBanner(const LocalizedBundle& texts);

MenuPanelCorrectionRows correctionRows(const SettingsStore& settings, const LocalizedBundle& texts);

// `displays` is the panel's display list, in screen order and with the same names as its cards: a copy can go
// to any connected screen once there are two.
MenuPanelDockRows dockRows(const SettingsStore& settings,
                           const std::vector<DisplayBrightnessController::Display>& displays,
                           const LocalizedBundle& texts);

// Clipboard History, Quick Clipboard, the three manual fixes and Customize Hotkeys, in that order.
std::vector<MenuPanelCommandRow> actionRows(const SettingsStore& settings, bool hasReversibleCorrection,
                                            const LocalizedBundle& texts);
std::vector<MenuPanelCommandRow> footerRows(const LocalizedBundle& texts);

// The battery reading a display's card shows: only the built-in panel's, and only with a battery present.
std::optional<PowerSnapshot> cardBattery(const DisplayBrightnessController::Display& display,
                                         const PowerSnapshot& reading);

// Whether the row closes the popover after its command: every row that starts something outside the
// panel, but not relaunch and quit, which end the program themselves.
bool closesPanel(MenuPanelCommand command);

// The row tapped: its command first, then the popover closes. A fix only starts here and runs once the
// popover is gone.
void perform(MenuPanelCommand command, MenuPanelControls& controls, const MenuPanelActions& actions);

}  // namespace MenuPanelSections
}  // namespace orv

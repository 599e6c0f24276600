#pragma once

#include "UI/Kit/OVColor.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The Typing switch of the toolbar. `waiting` is on but without the keyboard monitor, which in practice
// means a privacy permission is still missing.
enum class ServiceToggleState { running, waiting, off };

// The monitor may run with correction off (the clipboard paste shortcut needs it too); the switch then
// still shows off.
ServiceToggleState serviceToggleState(bool isOn, bool isMonitorRunning);

struct ServiceToggleLook {
    std::string_view helpText;   // English; looked up when shown
    KitColor symbolColor;
    std::string_view valueText;  // English; looked up when shown
    KitColor trackColor;
    bool knobAtTrailingEnd;
    KitColor border;  // without keyboard focus; with it the border is the accent colour

    bool operator==(const ServiceToggleLook&) const = default;
};

ServiceToggleLook serviceToggleLook(ServiceToggleState state);

// The border of a toolbar control: the accent colour 1 wide with keyboard focus, `unfocused` 0.5 wide
// without.
struct ToolbarBorder {
    KitColor color;
    double width;

    bool operator==(const ToolbarBorder&) const = default;
};

ToolbarBorder toolbarBorder(bool focused, const KitColor& unfocused);

// One interface language of the picker. The empty code follows the system's language.
struct InterfaceLanguageOption {
    std::string_view code;
    std::string_view label;  // English for the empty code, the language's own name otherwise
};

// In menu order: system default, English, Russian.
const std::vector<InterfaceLanguageOption>& interfaceLanguageOptions();

// The label to show for a code and whether it is looked up in the interface language: only the system
// default's is, since a language's own name reads the same in every language. A code outside the table
// (written by other means) shows the system default label, in the interface language like the rest of
// the bar.
struct LanguageDisplayName {
    std::string_view label;
    bool localized;

    bool operator==(const LanguageDisplayName&) const = default;
};

LanguageDisplayName languageDisplayName(std::string_view code);

}  // namespace orv

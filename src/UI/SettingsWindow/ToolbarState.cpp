#include "UI/SettingsWindow/ToolbarState.hpp"

namespace orv {

ServiceToggleState serviceToggleState(bool isOn, bool isMonitorRunning) {
    if (!isOn) {
        return ServiceToggleState::off;
    }
    return isMonitorRunning ? ServiceToggleState::running : ServiceToggleState::waiting;
}

ServiceToggleLook serviceToggleLook(ServiceToggleState state) {
    const KitColor onBorder = OVColor::accent.opacity(0.35);
    switch (state) {
    case ServiceToggleState::running:
        return {"Typing is running", OVColor::green, "On", OVColor::accent, true, onBorder};
    case ServiceToggleState::waiting:
        return {"Typing is on, waiting for permissions", OVColor::amber, "On", OVColor::accent, true, onBorder};
    case ServiceToggleState::off:
        return {"Typing is off", OVColor::ink4, "Off", OVColor::lineStrong, false, OVColor::lineStrong};
    }
    return {"Typing is off", OVColor::ink4, "Off", OVColor::lineStrong, false, OVColor::lineStrong};
}

ToolbarBorder toolbarBorder(bool focused, const KitColor& unfocused) {
    return focused ? ToolbarBorder{OVColor::accent, 1.0} : ToolbarBorder{unfocused, 0.5};
}

const std::vector<InterfaceLanguageOption>& interfaceLanguageOptions() {
    static const std::vector<InterfaceLanguageOption> options = {
        {"", "System default"},
        {"en", "English"},
        {"ru", "Русский"},
    };
    return options;
}

LanguageDisplayName languageDisplayName(std::string_view code) {
    for (const InterfaceLanguageOption& option : interfaceLanguageOptions()) {
        if (option.code == code) {
            return {option.label, code.empty()};
        }
    }
    return {interfaceLanguageOptions().front().label, true};
}

}  // namespace orv

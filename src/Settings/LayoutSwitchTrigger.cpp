#include "Settings/LayoutSwitchTrigger.hpp"

namespace orv {

std::string_view toString(LayoutSwitchTrigger trigger) {
    switch (trigger) {
        case LayoutSwitchTrigger::off: return "off";
        case LayoutSwitchTrigger::leftShift: return "leftShift";
        case LayoutSwitchTrigger::rightShift: return "rightShift";
        case LayoutSwitchTrigger::capsLock: return "capsLock";
        case LayoutSwitchTrigger::leftOption: return "leftOption";
        case LayoutSwitchTrigger::rightOption: return "rightOption";
        case LayoutSwitchTrigger::leftControl: return "leftControl";
        case LayoutSwitchTrigger::rightControl: return "rightControl";
        case LayoutSwitchTrigger::leftCommand: return "leftCommand";
        case LayoutSwitchTrigger::rightCommand: return "rightCommand";
    }
    return "off";
}

template <>
std::optional<LayoutSwitchTrigger> fromString<LayoutSwitchTrigger>(std::string_view text) {
    return caseNamed(text, kAllLayoutSwitchTriggers);
}

std::string displayName(LayoutSwitchTrigger trigger, const LocalizedBundle& bundle) {
    std::string_view english;
    switch (trigger) {
        case LayoutSwitchTrigger::off: english = "Off"; break;
        case LayoutSwitchTrigger::leftShift: english = "Left Shift"; break;
        case LayoutSwitchTrigger::rightShift: english = "Right Shift"; break;
        case LayoutSwitchTrigger::capsLock: english = "Caps Lock"; break;
        case LayoutSwitchTrigger::leftOption: english = "Left Option"; break;
        case LayoutSwitchTrigger::rightOption: english = "Right Option"; break;
        case LayoutSwitchTrigger::leftControl: english = "Left Control"; break;
        case LayoutSwitchTrigger::rightControl: english = "Right Control"; break;
        case LayoutSwitchTrigger::leftCommand: english = "Left Command"; break;
        case LayoutSwitchTrigger::rightCommand: english = "Right Command"; break;
    }
    return bundle.localizedString(english, english);
}

}  // namespace orv

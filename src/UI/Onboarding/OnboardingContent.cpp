#include "UI/Onboarding/OnboardingContent.hpp"

namespace orv {

OVScreen settingsScreen(OnboardingModule module) {
    switch (module) {
        case OnboardingModule::typing: return OVScreen::general;
        case OnboardingModule::clipboard: return OVScreen::clipboard;
        case OnboardingModule::displays: return OVScreen::brightness;
        case OnboardingModule::power: return OVScreen::battery;
    }
    return OVScreen::general;
}

OnboardingModuleContent moduleContent(OnboardingModule module) {
    switch (module) {
        case OnboardingModule::typing:
            return {"01", "Typing", "Fix EN ↔ RU layout mistakes, switch languages, and learn your terms.",
                    "character.cursor.ibeam"};
        case OnboardingModule::clipboard:
            return {"02", "Clipboard", "Find recent text and images, pin essentials, and paste fast.", "clipboard"};
        case OnboardingModule::displays:
            return {"03", "Displays", "Control brightness, resolution, visual modes, and Dock on every display.",
                    "display.2"};
        case OnboardingModule::power:
            return {"04", "Power", "See charge, watts, temperature, cycle count, and battery health.",
                    "battery.100.bolt"};
    }
    return moduleContent(OnboardingModule::typing);
}

OnboardingCardLook cardLook(bool selected, bool hovered) {
    if (selected) {
        return {OVColor::accentSoft, OVColor::accent, 1.25, OVColor::accent, OVColor::accent};
    }
    return {hovered ? OVColor::paperDeep : OVColor::card, hovered ? OVColor::lineHeavy : OVColor::lineStrong, 0.5,
            OVColor::ink4, OVColor::ink3};
}

OnboardingPermissionContent permissionContent(Permission permission) {
    switch (permission) {
        case Permission::accessibility:
            return {"desktopcomputer", "Accessibility",
                    "Reads selected text and types the corrected version back into the focused app."};
        case Permission::inputMonitoring:
            return {"keyboard", "Input Monitoring",
                    "Keeps a short typing buffer in memory to identify word boundaries and modifier taps. Typed text "
                    "stays on this Mac."};
    }
    return permissionContent(Permission::accessibility);
}

OnboardingStatusLook statusLook(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::granted:
            return {"Granted", OVColor::greenInk, OVColor::greenSoft, "Open settings", OVButtonStyle::standard};
        case PermissionStatus::denied:
            return {"Denied", OVColor::redInk, OVColor::redSoft, "Grant access", OVButtonStyle::accent};
        case PermissionStatus::notDetermined:
            return {"Not yet asked", OVColor::amberInk, OVColor::amberSoft, "Grant access", OVButtonStyle::accent};
    }
    return statusLook(PermissionStatus::denied);
}

}  // namespace orv

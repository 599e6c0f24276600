#pragma once

#include "Permissions/Permission.hpp"
#include "UI/Kit/OVButtonStyle.hpp"
#include "UI/Kit/OVColor.hpp"
#include "UI/Onboarding/OnboardingModule.hpp"
#include "UI/SettingsWindow/OVScreen.hpp"

#include <string_view>

namespace orv {

// The settings page a finished onboarding opens for the module.
OVScreen settingsScreen(OnboardingModule module);

// What a module's card shows. Title and detail are English, looked up when shown; the number is shown as is.
struct OnboardingModuleContent {
    std::string_view number;
    std::string_view title;
    std::string_view detail;
    std::string_view systemImage;
};

OnboardingModuleContent moduleContent(OnboardingModule module);

// A card's colours: selected, hovered or at rest. A selected card keeps its look under the pointer.
struct OnboardingCardLook {
    KitColor fill;
    KitColor border;
    double borderWidth;
    // The number, symbol and selection mark.
    KitColor mark;
    KitColor symbol;

    bool operator==(const OnboardingCardLook&) const = default;
};

OnboardingCardLook cardLook(bool selected, bool hovered);

// What the typing step's row of a permission shows, in English.
struct OnboardingPermissionContent {
    std::string_view symbol;
    std::string_view name;
    std::string_view why;
};

OnboardingPermissionContent permissionContent(Permission permission);

// A permission row's status pill and button.
struct OnboardingStatusLook {
    std::string_view pillText;
    KitColor pillTextColor;
    KitColor pillFill;
    std::string_view buttonTitle;
    OVButtonStyle buttonStyle;

    bool operator==(const OnboardingStatusLook&) const = default;
};

OnboardingStatusLook statusLook(PermissionStatus status);

}  // namespace orv

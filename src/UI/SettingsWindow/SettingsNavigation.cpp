#include "UI/SettingsWindow/SettingsNavigation.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/NotificationNames.hpp"

namespace orv {

const std::vector<SidebarSection>& sidebarSections() {
    static const std::vector<SidebarSection> sections{
        {"Typing",
         {OVScreen::general, OVScreen::hotkeys, OVScreen::apps, OVScreen::terms, OVScreen::impact,
          OVScreen::typingSpeed, OVScreen::achievements}},
        {"Toolbox", {OVScreen::clipboard, OVScreen::brightness, OVScreen::dock, OVScreen::battery}},
        {"System", {OVScreen::permissions}},
    };
    return sections;
}

OVScreen chooseInitialScreen(OVScreen active, const InitialScreenInputs& inputs) {
    if (inputs.requested || !inputs.keyboardEventTapRequired || !inputs.permissionsNeeded) {
        return active;
    }
    return OVScreen::permissions;
}

std::optional<OVScreen> screenForNotification(const Notification& notification) {
    if (notification.name == kOpenHotkeysScreenNotification) {
        return OVScreen::hotkeys;
    }
    if (notification.name != kOpenSettingsScreenNotification) {
        return std::nullopt;
    }
    const auto rawValue = notification.userInfo.find(std::string(kScreenUserInfoKey));
    if (rawValue == notification.userInfo.end()) {
        return std::nullopt;
    }
    return fromString(rawValue->second);
}

std::optional<OVScreen> screenForShortcut(char key) {
    for (const OVScreen screen : allScreens()) {
        if (shortcutKey(screen) == key) {
            return screen;
        }
    }
    return std::nullopt;
}

}  // namespace orv

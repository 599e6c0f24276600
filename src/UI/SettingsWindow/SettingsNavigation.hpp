#pragma once

#include "UI/SettingsWindow/OVScreen.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct Notification;

// Asks the settings window to show a page: the page's raw value is under kScreenUserInfoKey of the user
// info, since a notification's object is only the sender's identity here.
inline constexpr std::string_view kOpenSettingsScreenNotification = "orvelandis.open-settings-screen";
inline constexpr std::string_view kScreenUserInfoKey = "screen";

// One titled group of pages in the sidebar.
struct SidebarSection {
    std::string title;  // English; the key of its translations
    std::vector<OVScreen> pages;

    bool operator==(const SidebarSection&) const = default;
};

// Typing, Toolbox and System, in that order; every page is in exactly one of them. General heads the list:
// the settings come before the statistics.
const std::vector<SidebarSection>& sidebarSections();

// The page a window shows when it comes on screen, given the page it shows now. A page asked for at creation
// always stays; otherwise a missing permission turns to the Permissions page while the keyboard event tap
// is needed, since without it nothing else works.
struct InitialScreenInputs {
    std::optional<OVScreen> requested;
    bool keyboardEventTapRequired = false;
    bool permissionsNeeded = false;
};
OVScreen chooseInitialScreen(OVScreen active, const InitialScreenInputs& inputs);

// The page a notification asks for; nothing for other notifications and for requests naming no page.
std::optional<OVScreen> screenForNotification(const Notification& notification);

// The page that Command with this key shows: digits as they are, letters in lower case.
std::optional<OVScreen> screenForShortcut(char key);

}  // namespace orv

#pragma once

#include "Settings/DesktopVocabulary.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class LocalizedBundle;

// The pages of the settings window. Every part of the program names a page with this, and a page's raw
// value (its case name) is how it travels in notifications.
enum class OVScreen {
    impact,
    typingSpeed,
    general,
    hotkeys,
    clipboard,
    apps,
    terms,
    permissions,
    achievements,
    battery,
    brightness,
    dock,
};

// The raw value.
std::string_view toString(OVScreen screen);
// The page whose raw value is exactly this text; nothing for any other text.
std::optional<OVScreen> fromString(std::string_view rawValue);

// Every page in declaration order.
const std::vector<OVScreen>& allScreens();

// The English title, which is also the key of its translations.
std::string_view englishTitle(OVScreen screen);
// The title in the interface language, looked up anew on every call so a language change shows at once.
std::string title(OVScreen screen, const LocalizedBundle& texts);
// The name of the page's symbol image on this desktop.
std::string_view systemImage(OVScreen screen, DesktopVocabulary vocabulary);
// The key that shows the page together with Command: a digit or a lower-case letter.
char shortcutKey(OVScreen screen);
// The shortcut as the sidebar prints it, letters in upper case: the Command sign and the key ("⌘K"), or on the
// X session "Ctrl+K".
std::string shortcutLabel(OVScreen screen, DesktopVocabulary vocabulary);

}  // namespace orv

#include "UI/SettingsWindow/OVScreen.hpp"

#include "Settings/InterfaceBundle.hpp"

#include <array>

namespace orv {
namespace {

struct ScreenTraits {
    OVScreen screen;
    std::string_view rawValue;
    std::string_view title;
    std::string_view systemImage;
    char shortcutKey;
    std::string_view shortcutLabel;
};

constexpr std::array<ScreenTraits, 12> kScreens{{
    {OVScreen::impact, "impact", "Impact", "chart.bar.xaxis", '1', "⌘1"},
    {OVScreen::typingSpeed, "typingSpeed", "Typing speed", "speedometer", '2', "⌘2"},
    {OVScreen::general, "general", "General", "gearshape", '3', "⌘3"},
    {OVScreen::hotkeys, "hotkeys", "Hotkeys", "command", '4', "⌘4"},
    {OVScreen::clipboard, "clipboard", "Clipboard", "clipboard", 'k', "⌘K"},
    {OVScreen::apps, "apps", "Apps", "square.grid.2x2", '5', "⌘5"},
    {OVScreen::terms, "terms", "My Terms", "text.badge.plus", '6', "⌘6"},
    {OVScreen::permissions, "permissions", "Permissions", "checkmark.shield", '7', "⌘7"},
    {OVScreen::achievements, "achievements", "Achievements", "rosette", '9', "⌘9"},
    {OVScreen::battery, "battery", "Power", "battery.100.bolt", '0', "⌘0"},
    {OVScreen::brightness, "brightness", "Brightness", "sun.max", 'b', "⌘B"},
    {OVScreen::dock, "dock", "Dock", "dock.rectangle", 'd', "⌘D"},
}};

const ScreenTraits& traits(OVScreen screen) { return kScreens[static_cast<std::size_t>(screen)]; }

}  // namespace

std::string_view toString(OVScreen screen) { return traits(screen).rawValue; }

std::optional<OVScreen> fromString(std::string_view rawValue) {
    for (const ScreenTraits& entry : kScreens) {
        if (entry.rawValue == rawValue) {
            return entry.screen;
        }
    }
    return std::nullopt;
}

const std::vector<OVScreen>& allScreens() {
    static const std::vector<OVScreen> screens = [] {
        std::vector<OVScreen> all;
        for (const ScreenTraits& entry : kScreens) {
            all.push_back(entry.screen);
        }
        return all;
    }();
    return screens;
}

std::string_view englishTitle(OVScreen screen) { return traits(screen).title; }

std::string title(OVScreen screen, const LocalizedBundle& texts) {
    return texts.localizedString(englishTitle(screen), englishTitle(screen));
}

std::string_view systemImage(OVScreen screen) { return traits(screen).systemImage; }

char shortcutKey(OVScreen screen) { return traits(screen).shortcutKey; }

std::string_view shortcutLabel(OVScreen screen) { return traits(screen).shortcutLabel; }

}  // namespace orv

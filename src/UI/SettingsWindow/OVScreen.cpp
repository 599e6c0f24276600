#include "UI/SettingsWindow/OVScreen.hpp"

#include "Settings/HotkeyText.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <array>
#include <cctype>

namespace orv {
namespace {

struct ScreenTraits {
    OVScreen screen;
    std::string_view rawValue;
    std::string_view title;
    std::string_view systemImage;
    char shortcutKey;
};

constexpr std::array<ScreenTraits, 12> kScreens{{
    {OVScreen::impact, "impact", "Impact", "chart.bar.xaxis", '1'},
    {OVScreen::typingSpeed, "typingSpeed", "Typing speed", "speedometer", '2'},
    {OVScreen::general, "general", "General", "gearshape", '3'},
    {OVScreen::hotkeys, "hotkeys", "Hotkeys", "command", '4'},
    {OVScreen::clipboard, "clipboard", "Clipboard", "clipboard", 'k'},
    {OVScreen::apps, "apps", "Apps", "square.grid.2x2", '5'},
    {OVScreen::terms, "terms", "My Terms", "text.badge.plus", '6'},
    {OVScreen::permissions, "permissions", "Permissions", "checkmark.shield", '7'},
    {OVScreen::achievements, "achievements", "Achievements", "rosette", '9'},
    {OVScreen::battery, "battery", "Power", "battery.100.bolt", '0'},
    {OVScreen::brightness, "brightness", "Brightness", "sun.max", 'b'},
    {OVScreen::dock, "dock", "Dock", "dock.rectangle", 'd'},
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

std::string_view systemImage(OVScreen screen, DesktopVocabulary vocabulary) {
    const std::string_view image = traits(screen).systemImage;
    // The Command sign names a key this Linux keyboard does not have.
    return image == shortcutsSymbol(DesktopVocabulary::mac) ? shortcutsSymbol(vocabulary) : image;
}

char shortcutKey(OVScreen screen) { return traits(screen).shortcutKey; }

std::string shortcutLabel(OVScreen screen, DesktopVocabulary vocabulary) {
    // The window takes its shortcuts with Ctrl, which is the Command key as the stored shortcuts name it.
    const std::string_view command = modifierNames(Hotkey::kCommand, vocabulary).front();
    const std::string_view joiner = namesLinuxKeys(vocabulary) ? "+" : "";
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(shortcutKey(screen))));
    return std::string(command).append(joiner) + key;
}

}  // namespace orv

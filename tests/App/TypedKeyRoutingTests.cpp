#include "App/Simulated/TypedKeyRouting.hpp"
#include "Settings/Hotkey.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TypedKeyRouting, TextToTheUsKeyThatTypesIt) {
    const struct {
        const char* text;
        std::optional<std::string> usKey;
    } cases[] = {
        {"g", "g"},          {"G", "G"},           {"п", "g"},
        {"П", "G"},          {"!", "!"},           {" ", " "},
        {"", std::nullopt},  {"gh", std::nullopt}, {"\x01", std::nullopt},
        {"é", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usKeyForText(c.text), c.usKey) << c.text;
    }
}

// A hot key the program holds takes the key before the tap and the application see it.
TEST(TypedKeyRouting, AHotKeyTakesTheKeyBeforeTheSession) {
    SimDesktop desktop;
    desktop.applications.activate("com.example.notes").focusedField.emplace();
    int presses = 0;
    desktop.hotkeys.pressHandler = [&presses](HotkeyRegistrar::HotkeyID) {
        ++presses;
        return HotkeyRegistrar::kNoError;
    };
    desktop.hotkeys.registrations.push_back(
        {HotkeyRegistrar::HotkeyRef{1}, {Hotkey::kSpaceKey, Hotkey::kOption}, HotkeyRegistrar::HotkeyID{}});

    routeTypedKey(desktop, TypedKey{.usKey = " ", .flags = Hotkey::kOptionFlag});
    routeTypedKey(desktop, TypedKey{.usKey = "a"});
    routeTypedKey(desktop, TypedKey{.keyCode = kBackspaceKeyCode});
    routeTypedKey(desktop, TypedKey{.usKey = "b"});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(desktop.applications.focusedField()->text, "b");
}

}  // namespace
}  // namespace orv

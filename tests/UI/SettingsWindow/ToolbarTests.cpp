#include "UI/SettingsWindow/ToolbarState.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

struct ToggleStateCase {
    bool isOn;
    bool isMonitorRunning;
    ServiceToggleState expected;
};

TEST(ServiceToggleTest, StateFollowsTheSettingFirstAndTheMonitorOnlyWhileOn) {
    const std::vector<ToggleStateCase> cases = {
        {true, true, ServiceToggleState::running},
        {true, false, ServiceToggleState::waiting},
        {false, false, ServiceToggleState::off},
        // The monitor keeps running for the clipboard paste shortcut; correction is still off.
        {false, true, ServiceToggleState::off},
    };
    for (const ToggleStateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isOn << c.isMonitorRunning);
        EXPECT_EQ(serviceToggleState(c.isOn, c.isMonitorRunning), c.expected);
    }
}

TEST(ServiceToggleTest, EachStateHasItsTextsColoursAndKnobSide) {
    const KitColor onBorder = OVColor::accent.opacity(0.35);
    const std::vector<std::pair<ServiceToggleState, ServiceToggleLook>> cases = {
        {ServiceToggleState::running,
         {"Typing is running", OVColor::green, "On", OVColor::accent, true, onBorder}},
        {ServiceToggleState::waiting,
         {"Typing is on, waiting for permissions", OVColor::amber, "On", OVColor::accent, true, onBorder}},
        {ServiceToggleState::off,
         {"Typing is off", OVColor::ink4, "Off", OVColor::lineStrong, false, OVColor::lineStrong}},
    };
    for (const auto& [state, look] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        EXPECT_EQ(serviceToggleLook(state), look);
    }
}

TEST(ToolbarBorderTest, FocusDrawsTheAccentOnePointWideWhateverTheUnfocusedColour) {
    EXPECT_EQ(toolbarBorder(true, OVColor::lineStrong), (ToolbarBorder{OVColor::accent, 1.0}));
    EXPECT_EQ(toolbarBorder(true, OVColor::accent.opacity(0.35)), (ToolbarBorder{OVColor::accent, 1.0}));
    EXPECT_EQ(toolbarBorder(false, OVColor::accent.opacity(0.35)), (ToolbarBorder{OVColor::accent.opacity(0.35), 0.5}));
}

TEST(InterfaceLanguageTest, MenuListsSystemDefaultEnglishAndRussianInThatOrder) {
    std::vector<std::string> codes;
    std::vector<std::string> labels;
    for (const InterfaceLanguageOption& option : interfaceLanguageOptions()) {
        codes.emplace_back(option.code);
        labels.emplace_back(option.label);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"", "en", "ru"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"System default", "English", "Русский"}));
}

TEST(InterfaceLanguageTest, OnlyTheSystemDefaultNameIsLookedUpAndUnknownCodesShowIt) {
    const std::vector<std::pair<std::string, LanguageDisplayName>> cases = {
        {"", {"System default", true}},
        {"en", {"English", false}},
        {"ru", {"Русский", false}},
        // Written by other means: codes outside the table, matched exactly.
        {"de", {"System default", true}},
        {"RU", {"System default", true}},
        {"en-GB", {"System default", true}},
    };
    for (const auto& [code, name] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(languageDisplayName(code), name);
    }
}

}  // namespace
}  // namespace orv

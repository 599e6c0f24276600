#include "Input/KeyboardMonitorAction.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace orv {
namespace {

using Action = KeyboardMonitorAction;

TEST(KeyboardMonitorActionTest, ClassifiesEachEventByTheFirstRuleThatMatches) {
    struct Case {
        const char* name;
        TapEventType type;
        std::int64_t keyCode;
        std::uint64_t flags;
        std::optional<std::string_view> character;
        Action expected;
    };
    const Case cases[] = {
        {"letter", TapEventType::keyDown, 5, 0, "g", Action::typed("g")},
        {"Cyrillic letter", TapEventType::keyDown, 5, 0, "п", Action::typed("п")},
        {"shifted letter", TapEventType::keyDown, 5, kShiftFlag, "G", Action::typed("G")},
        {"Caps Lock letter", TapEventType::keyDown, 5, kCapsLockFlag, "G", Action::typed("G")},
        {"Option letter", TapEventType::keyDown, 5, kOptionFlag, "©", Action::typed("©")},
        {"punctuation", TapEventType::keyDown, 43, 0, ",", Action::typed(",")},
        {"space", TapEventType::keyDown, 49, 0, " ", Action::boundary(" ")},
        {"Option-Space with a no-break space", TapEventType::keyDown, 49, kOptionFlag, "\u00a0", Action::boundary(" ")},
        {"Return", TapEventType::keyDown, 36, 0, "\r", Action::boundary("\n")},
        {"Tab", TapEventType::keyDown, 48, 0, "\t", Action::boundary("\t")},
        {"no-break space from a key", TapEventType::keyDown, 0, 0, "\u00a0", Action::boundary("\u00a0")},
        {"Delete", TapEventType::keyDown, 51, 0, "\x7f", Action::backspace()},
        {"Shift-Delete", TapEventType::keyDown, 51, kShiftFlag, "\x7f", Action::backspace()},
        {"Option-Delete", TapEventType::keyDown, 51, kOptionFlag, "\x7f", Action::contextChange()},
        {"Option-Forward Delete", TapEventType::keyDown, 117, kOptionFlag, std::nullopt, Action::contextChange()},
        {"Forward Delete without text", TapEventType::keyDown, 117, 0, std::nullopt, Action::ignored()},
        {"Escape", TapEventType::keyDown, 53, 0, "\x1b", Action::contextChange()},
        {"Home", TapEventType::keyDown, 115, 0, std::nullopt, Action::contextChange()},
        {"Page Up", TapEventType::keyDown, 116, 0, std::nullopt, Action::contextChange()},
        {"End", TapEventType::keyDown, 119, 0, std::nullopt, Action::contextChange()},
        {"Page Down", TapEventType::keyDown, 121, 0, std::nullopt, Action::contextChange()},
        {"Left with text", TapEventType::keyDown, 123, 0, "\uf702", Action::contextChange()},
        {"Right", TapEventType::keyDown, 124, 0, std::nullopt, Action::contextChange()},
        {"Down", TapEventType::keyDown, 125, 0, std::nullopt, Action::contextChange()},
        {"Up", TapEventType::keyDown, 126, 0, std::nullopt, Action::contextChange()},
        {"Command-V", TapEventType::keyDown, 9, kCommandFlag, "v", Action::contextChange()},
        {"Control-Space", TapEventType::keyDown, 49, kControlFlag, " ", Action::contextChange()},
        {"Command-Delete", TapEventType::keyDown, 51, kCommandFlag, "\x7f", Action::contextChange()},
        {"function key", TapEventType::keyDown, 122, 0, std::nullopt, Action::ignored()},
        {"left click", TapEventType::leftMouseDown, 0, 0, std::nullopt, Action::contextChange()},
        {"right click", TapEventType::rightMouseDown, 0, 0, std::nullopt, Action::contextChange()},
        {"other click", TapEventType::otherMouseDown, 0, 0, std::nullopt, Action::contextChange()},
        {"key up", TapEventType::keyUp, 5, 0, "g", Action::ignored()},
        {"modifier change", TapEventType::flagsChanged, 56, kShiftFlag, std::nullopt, Action::ignored()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyKeyboardEvent(c.type, c.keyCode, c.flags, c.character), c.expected) << c.name;
    }
}

TEST(KeyboardMonitorActionTest, ModifierKeysHaveTriggersAndTheFlagThatShowsThemDown) {
    struct Case {
        std::int64_t keyCode;
        std::optional<LayoutSwitchTrigger> trigger;
        std::uint64_t flag;
    };
    const Case cases[] = {
        {54, LayoutSwitchTrigger::rightCommand, kCommandFlag},
        {55, LayoutSwitchTrigger::leftCommand, kCommandFlag},
        {56, LayoutSwitchTrigger::leftShift, kShiftFlag},
        {57, LayoutSwitchTrigger::capsLock, kCapsLockFlag},
        {58, LayoutSwitchTrigger::leftOption, kOptionFlag},
        {59, LayoutSwitchTrigger::leftControl, kControlFlag},
        {60, LayoutSwitchTrigger::rightShift, kShiftFlag},
        {61, LayoutSwitchTrigger::rightOption, kOptionFlag},
        {62, LayoutSwitchTrigger::rightControl, kControlFlag},
        {63, std::nullopt, 0},
        {53, std::nullopt, 0},
        {0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layoutSwitchTrigger(c.keyCode), c.trigger) << c.keyCode;
        if (c.trigger) {
            EXPECT_EQ(modifierFlag(*c.trigger), c.flag) << c.keyCode;
        }
    }
}

}  // namespace
}  // namespace orv

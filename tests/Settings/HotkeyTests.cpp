#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Settings/HotkeyText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::uint64_t kCapsLockFlag = 0x10000;
constexpr std::uint64_t kLeftCommandDeviceFlag = 0x8;  // device-dependent side bit

TEST(Hotkey, RecorderTakesOnlyRealShortcuts) {
    struct Case {
        const char* name;
        std::uint32_t keyCode;
        std::uint64_t flags;
        std::optional<Hotkey> expected;
    };
    const std::vector<Case> cases = {
        {"Shift+A", 0, Hotkey::kShiftFlag, std::nullopt},
        {"A alone", 0, 0, std::nullopt},
        {"Control+Shift+A", 0, Hotkey::kControlFlag | Hotkey::kShiftFlag, Hotkey{0, 0x1200}},
        {"Option+Space with Caps Lock on", 49, Hotkey::kOptionFlag | kCapsLockFlag, Hotkey{49, 0x800}},
        {"Command+Escape", 53, Hotkey::kCommandFlag, std::nullopt},
        {"right Command key itself", 54, Hotkey::kCommandFlag, std::nullopt},
        {"Function key itself", 63, Hotkey::kControlFlag, std::nullopt},
        {"Command+F17", 64, Hotkey::kCommandFlag, Hotkey{64, 0x100}},
        {"Command+Z", 6, Hotkey::kCommandFlag | kLeftCommandDeviceFlag, Hotkey{6, 0x100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hotkey::fromEvent(c.keyCode, c.flags), c.expected) << c.name;
    }
}

TEST(Hotkey, ModifiersConvertBetweenMaskAndEventFlagsDroppingOtherBits) {
    const std::uint64_t allFlags =
        Hotkey::kControlFlag | Hotkey::kOptionFlag | Hotkey::kShiftFlag | Hotkey::kCommandFlag;
    EXPECT_EQ(Hotkey::carbonModifiers(allFlags | kCapsLockFlag | kLeftCommandDeviceFlag), 0x1B00U);
    EXPECT_EQ((Hotkey{9, 0x1B00 | 0x80 | 0x1}.cgEventFlags()), allFlags);
    EXPECT_EQ((Hotkey{9, Hotkey::kCommand}.cgEventFlags()), Hotkey::kCommandFlag);
    EXPECT_EQ((Hotkey{9, Hotkey::kControl | Hotkey::kOption}.cgEventFlags()),
              Hotkey::kControlFlag | Hotkey::kOptionFlag);
}

TEST(Hotkey, MatchesTheSameKeyWithExactlyItsModifiers) {
    const Hotkey paste{9, Hotkey::kCommand};
    EXPECT_TRUE(paste.matches(9, Hotkey::kCommandFlag | kCapsLockFlag));
    EXPECT_FALSE(paste.matches(9, Hotkey::kCommandFlag | Hotkey::kShiftFlag));
    EXPECT_FALSE(paste.matches(9, 0));
    EXPECT_FALSE(paste.matches(8, Hotkey::kCommandFlag));
}

TEST(Hotkey, DisplayStringPutsGlyphsInTheSystemsOrderBeforeTheKeyName) {
    struct Case {
        Hotkey hotkey;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{6, Hotkey::kControl | Hotkey::kOption}, "⌃ ⌥ Z"},
        {{122, Hotkey::kCommand}, "⌘ Key 122"},
        {{0, Hotkey::kShift | Hotkey::kControl}, "⌃ ⇧ A"},
        {{49, Hotkey::kCommand | Hotkey::kShift | Hotkey::kOption | Hotkey::kControl}, "⌃ ⌥ ⇧ ⌘ Space"},
        {{117, Hotkey::kOption}, "⌥ Forward Delete"},
        {{36, Hotkey::kCommand}, "⌘ Return"},
        {{48, 0}, "Tab"},
        {{51, 0}, "Delete"},
        {{53, 0}, "Esc"},
        {{50, Hotkey::kCommand}, "⌘ `"},
        {{42, Hotkey::kCommand}, "⌘ \\"},
        {{18, Hotkey::kCommand}, "⌘ 1"},
        {{10, Hotkey::kCommand}, "⌘ Key 10"},
        {{9, 0x80}, "V"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hotkey.displayString(), c.expected) << c.hotkey.keyCode;
    }
}

TEST(Hotkey, OnTheXSessionAShortcutNamesTheKeysItIsGrabbedWith) {
    struct Case {
        Hotkey hotkey;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{9, Hotkey::kControl | Hotkey::kOption}, "Super+Alt+V"},
        {{6, Hotkey::kControl | Hotkey::kOption}, "Super+Alt+Z"},
        {{49, Hotkey::kOption}, "Alt+Space"},
        {{49, Hotkey::kOption | Hotkey::kShift}, "Alt+Shift+Space"},
        {{8, Hotkey::kCommand}, "Ctrl+C"},
        {{43, Hotkey::kCommand}, "Ctrl+,"},
        {{12, Hotkey::kCommand}, "Ctrl+Q"},
        {{49, Hotkey::kCommand | Hotkey::kShift | Hotkey::kOption | Hotkey::kControl}, "Super+Ctrl+Alt+Shift+Space"},
        // The original platform's Delete and Forward Delete are Backspace and Delete on a PC keyboard.
        {{51, Hotkey::kCommand}, "Ctrl+Backspace"},
        {{117, Hotkey::kOption}, "Alt+Delete"},
        {{122, Hotkey::kCommand}, "Ctrl+Key 122"},
        {{48, 0}, "Tab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortcutText(c.hotkey, DesktopVocabulary::x11), c.expected) << c.hotkey.displayString();
        // Standing in for a Linux session, the simulated desktop's window takes this keyboard's keys.
        EXPECT_EQ(shortcutText(c.hotkey, DesktopVocabulary::standIn), c.expected) << c.hotkey.displayString();
        // The simulated desktop on its own keeps the original platform's glyphs.
        EXPECT_EQ(shortcutText(c.hotkey, DesktopVocabulary::mac), c.hotkey.displayString());
    }
}

TEST(Hotkey, AnsiKeyNamesAreWhatTheKeysTypeOnAUsKeyboard) {
    struct Case {
        std::uint32_t keyCode;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {0, "a"},        {22, "6"},          {23, "5"},          {43, ","},          {50, "`"},
        {36, "\r"},      {48, "\t"},         {49, " "},          {51, "\x7f"},       {53, "\x1b"},
        {117, "\uF728"}, {10, std::nullopt}, {52, std::nullopt}, {64, std::nullopt}, {122, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hotkey::ansiKeyName(c.keyCode), c.expected) << c.keyCode;
    }
}

TEST(HotkeyAction, RegisteredIdentifiersAreOneToSixAndNothingElse) {
    const std::vector<HotkeyAction> actions = {HotkeyAction::fixLastWord,        HotkeyAction::fixSelection,
                                               HotkeyAction::undoLastCorrection, HotkeyAction::clipboardHistory,
                                               HotkeyAction::systemCopy,         HotkeyAction::systemPaste};
    for (std::uint32_t raw = 1; raw <= 6; ++raw) {
        EXPECT_EQ(rawValue(actions[raw - 1]), raw);
        EXPECT_EQ(hotkeyActionFromRaw(raw), actions[raw - 1]);
    }
    for (std::uint32_t raw : {0U, 7U, 0xFFFFFFFFU}) {
        EXPECT_EQ(hotkeyActionFromRaw(raw), std::nullopt) << raw;
    }
}

}  // namespace
}  // namespace orv

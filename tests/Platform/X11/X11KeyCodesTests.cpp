#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyText.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace orv {
namespace {

constexpr std::uint64_t kCapsLockFlag = 0x10000;

TEST(X11KeyCodes, FindsEachMacKeyOnThePhysicalKeyOfTheUsLayout) {
    ORV_START_XVFB(xvfb);
    std::string whyNot;
    auto connection = X11Connection::open(xvfb->displayName(), whyNot);
    ASSERT_NE(connection, nullptr) << whyNot;
    const X11KeyCodes keys(connection->display());

    // What a letter key gives on the second (Russian) group shows it is the same physical key a Mac user
    // presses; the other keys have one group only.
    struct Case {
        std::uint16_t macKeyCode;
        KeySym usSymbol;
        KeySym russianSymbol;
    };
    const Case cases[] = {
        {0, XK_a, XK_Cyrillic_ef},      {1, XK_s, XK_Cyrillic_yeru},
        {31, XK_o, XK_Cyrillic_shcha},  {41, XK_semicolon, XK_Cyrillic_zhe},
        {43, XK_comma, XK_Cyrillic_be}, {50, XK_grave, XK_Cyrillic_io},
        {18, XK_1, NoSymbol},           {49, XK_space, NoSymbol},
        {51, XK_BackSpace, NoSymbol},   {36, XK_Return, NoSymbol},
        {117, XK_Delete, NoSymbol},     {123, XK_Left, NoSymbol},
        {55, XK_Control_L, NoSymbol},   {54, XK_Control_R, NoSymbol},
        {56, XK_Shift_L, NoSymbol},     {60, XK_Shift_R, NoSymbol},
        {58, XK_Alt_L, NoSymbol},       {59, XK_Super_L, NoSymbol},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.macKeyCode);
        const auto xKeyCode = keys.xKeyCode(each.macKeyCode);
        ASSERT_TRUE(xKeyCode.has_value());
        const auto keyCode = static_cast<KeyCode>(*xKeyCode);
        EXPECT_EQ(XkbKeycodeToKeysym(connection->display(), keyCode, 0, 0), each.usSymbol);
        if (each.russianSymbol != NoSymbol) {
            EXPECT_EQ(XkbKeycodeToKeysym(connection->display(), keyCode, 1, 0), each.russianSymbol);
        }
        EXPECT_EQ(keys.macKeyCode(*xKeyCode), each.macKeyCode);
    }
    EXPECT_EQ(keys.xKeyCode(52), std::nullopt) << "no Mac key has code 52";
    EXPECT_EQ(keys.macKeyCode(8), std::nullopt) << "a keycode the layout leaves without symbols";
}

TEST(X11KeyCodes, FindsTheUsKeysWhenAnotherLayoutComesFirst) {
    ORV_START_XVFB(xvfb);
    const std::string setLayouts = "setxkbmap -display " + xvfb->displayName() + " -layout ru,us";
    ASSERT_EQ(std::system(setLayouts.c_str()), 0);
    std::string whyNot;
    auto connection = X11Connection::open(xvfb->displayName(), whyNot);
    ASSERT_NE(connection, nullptr) << whyNot;
    Display* display = connection->display();
    const X11KeyCodes keys(display);

    // The Russian group puts the full stop and comma on other keys than the US one does.
    struct Case {
        std::uint16_t macKeyCode;
        KeySym usSymbol;
    };
    const Case cases[] = {
        {0, XK_a},      {8, XK_c},          {9, XK_v},  {31, XK_o},     {47, XK_period}, {43, XK_comma},
        {44, XK_slash}, {41, XK_semicolon}, {18, XK_1}, {49, XK_space}, {36, XK_Return}, {55, XK_Control_L},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.macKeyCode);
        const auto xKeyCode = keys.xKeyCode(each.macKeyCode);
        ASSERT_TRUE(xKeyCode.has_value());
        const auto keyCode = static_cast<KeyCode>(*xKeyCode);
        // Keys the US layout alone defines keep one group.
        const KeySym usSymbol = XkbKeycodeToKeysym(display, keyCode, 1, 0);
        EXPECT_EQ(usSymbol != NoSymbol ? usSymbol : XkbKeycodeToKeysym(display, keyCode, 0, 0), each.usSymbol);
        EXPECT_EQ(keys.macKeyCode(*xKeyCode), each.macKeyCode);
    }
}

TEST(X11KeyCodes, TranslatesModifiersWithCommandAsXControl) {
    struct Case {
        unsigned xState;
        std::uint64_t flags;
    };
    const Case cases[] = {
        {0, 0},
        {ShiftMask, Hotkey::kShiftFlag},
        {LockMask, kCapsLockFlag},
        {ControlMask, Hotkey::kCommandFlag},
        {Mod1Mask, Hotkey::kOptionFlag},
        {Mod4Mask, Hotkey::kControlFlag},
        {ControlMask | ShiftMask | Mod1Mask | Mod4Mask,
         Hotkey::kCommandFlag | Hotkey::kShiftFlag | Hotkey::kOptionFlag | Hotkey::kControlFlag},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.xState);
        EXPECT_EQ(X11KeyCodes::eventFlags(each.xState), each.flags);
        EXPECT_EQ(X11KeyCodes::xState(each.flags), each.xState);
    }
    // Num Lock (Mod2) and the pointer buttons mean nothing to the program.
    EXPECT_EQ(X11KeyCodes::eventFlags(Mod2Mask | Button1Mask | ShiftMask), Hotkey::kShiftFlag);
}

TEST(X11KeyCodes, TranslatesHotkeyMasks) {
    struct Case {
        std::uint32_t hotkeyModifiers;
        unsigned xState;
    };
    const Case cases[] = {
        {Hotkey::kCommand, ControlMask},
        {Hotkey::kShift, ShiftMask},
        {Hotkey::kOption, Mod1Mask},
        {Hotkey::kControl, Mod4Mask},
        {Hotkey::kControl | Hotkey::kOption, Mod4Mask | Mod1Mask},
        // Caps Lock's bit in a hot key mask is no modifier a grab should require.
        {Hotkey::kCommand | 0x400, ControlMask},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.hotkeyModifiers);
        EXPECT_EQ(X11KeyCodes::xHotkeyModifiers(each.hotkeyModifiers), each.xState);
    }
}

// What the interface calls each modifier is the key its grab holds.
TEST(X11KeyCodes, ShortcutsShowTheModifiersTheirGrabsHold) {
    const std::map<unsigned, std::string_view> printedOnTheKey = {
        {ShiftMask, "Shift"}, {ControlMask, "Ctrl"}, {Mod1Mask, "Alt"}, {Mod4Mask, "Super"}};
    for (const std::uint32_t modifier : {Hotkey::kCommand, Hotkey::kShift, Hotkey::kOption, Hotkey::kControl}) {
        SCOPED_TRACE(modifier);
        EXPECT_EQ(modifierNames(modifier, DesktopVocabulary::x11),
                  std::vector<std::string_view>{printedOnTheKey.at(X11KeyCodes::xHotkeyModifiers(modifier))});
    }
}

}  // namespace
}  // namespace orv

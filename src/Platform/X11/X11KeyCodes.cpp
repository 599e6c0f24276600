#include "Platform/X11/X11KeyCodes.hpp"

#include "Platform/EventTap.hpp"
#include "Platform/HotkeyRegistrar.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace orv {
namespace {

// Mac virtual key codes and the keysyms their keys have on the US layout.
constexpr std::pair<std::uint16_t, KeySym> kKeys[] = {
    {0, XK_a},
    {1, XK_s},
    {2, XK_d},
    {3, XK_f},
    {4, XK_h},
    {5, XK_g},
    {6, XK_z},
    {7, XK_x},
    {8, XK_c},
    {9, XK_v},
    {10, XK_less},
    {11, XK_b},
    {12, XK_q},
    {13, XK_w},
    {14, XK_e},
    {15, XK_r},
    {16, XK_y},
    {17, XK_t},
    {18, XK_1},
    {19, XK_2},
    {20, XK_3},
    {21, XK_4},
    {22, XK_6},
    {23, XK_5},
    {24, XK_equal},
    {25, XK_9},
    {26, XK_7},
    {27, XK_minus},
    {28, XK_8},
    {29, XK_0},
    {30, XK_bracketright},
    {31, XK_o},
    {32, XK_u},
    {33, XK_bracketleft},
    {34, XK_i},
    {35, XK_p},
    {36, XK_Return},
    {37, XK_l},
    {38, XK_j},
    {39, XK_apostrophe},
    {40, XK_k},
    {41, XK_semicolon},
    {42, XK_backslash},
    {43, XK_comma},
    {44, XK_slash},
    {45, XK_n},
    {46, XK_m},
    {47, XK_period},
    {48, XK_Tab},
    {49, XK_space},
    {50, XK_grave},
    {51, XK_BackSpace},
    {53, XK_Escape},
    {54, XK_Control_R},
    {55, XK_Control_L},
    {56, XK_Shift_L},
    {57, XK_Caps_Lock},
    {58, XK_Alt_L},
    {59, XK_Super_L},
    {60, XK_Shift_R},
    {61, XK_Alt_R},
    {62, XK_Super_R},
    {96, XK_F5},
    {97, XK_F6},
    {98, XK_F7},
    {99, XK_F3},
    {100, XK_F8},
    {101, XK_F9},
    {103, XK_F11},
    {109, XK_F10},
    {111, XK_F12},
    {114, XK_Insert},
    {115, XK_Home},
    {116, XK_Prior},
    {117, XK_Delete},
    {118, XK_F4},
    {119, XK_End},
    {120, XK_F2},
    {121, XK_Next},
    {122, XK_F1},
    {123, XK_Left},
    {124, XK_Right},
    {125, XK_Down},
    {126, XK_Up},
};

struct ModifierKey {
    std::uint16_t macKeyCode;
    std::uint64_t flag;
};

// The left keys come first, so a flag's first key is its left one.
constexpr std::array<ModifierKey, 9> kModifierKeys = {{
    {55, kCommandFlag},
    {56, kShiftFlag},
    {57, kCapsLockFlag},
    {58, kOptionFlag},
    {59, kControlFlag},
    {54, kCommandFlag},
    {60, kShiftFlag},
    {61, kOptionFlag},
    {62, kControlFlag},
}};

// X modifier masks beside the event flag and the hot key mask each stands for.
struct Modifier {
    unsigned xMask;
    std::uint64_t flag;
    std::uint32_t hotkeyMask;
};

constexpr std::array<Modifier, 5> kModifiers = {{
    {ShiftMask, kShiftFlag, HotkeyRegistrar::kShiftModifier},
    {LockMask, kCapsLockFlag, 0},
    {ControlMask, kCommandFlag, HotkeyRegistrar::kCommandModifier},
    {Mod1Mask, kOptionFlag, HotkeyRegistrar::kOptionModifier},
    {Mod4Mask, kControlFlag, HotkeyRegistrar::kControlModifier},
}};

// The bits of one column of the modifiers as the bits of another.
template <typename From, typename To>
To translate(From bits, From Modifier::*from, To Modifier::*to) {
    To translated = 0;
    for (const Modifier& modifier : kModifiers) {
        if ((bits & modifier.*from) != 0) {
            translated |= modifier.*to;
        }
    }
    return translated;
}

KeySym symbolAt(Display* display, int keyCode, int group) {
    return XkbKeycodeToKeysym(display, static_cast<KeyCode>(keyCode), group, 0);
}

// The keyboard groups, the one most like the US layout first, so that a key another layout moves elsewhere
// (Russian has the full stop on the US slash key) stays on its US key; the others name the keys it lacks.
std::array<int, XkbNumKbdGroups> groupsUsFirst(Display* display, int first, int last) {
    std::array<int, XkbNumKbdGroups> groups{};
    std::array<int, XkbNumKbdGroups> usKeys{};
    for (int group = 0; group < XkbNumKbdGroups; ++group) {
        groups[group] = group;
        for (int keyCode = first; keyCode <= last; ++keyCode) {
            // Keys with one group, the same in every layout, tell nothing.
            if (symbolAt(display, keyCode, 1) != NoSymbol &&
                std::ranges::find(kKeys, symbolAt(display, keyCode, group),
                                  &std::pair<std::uint16_t, KeySym>::second) != std::end(kKeys)) {
                ++usKeys[group];
            }
        }
    }
    std::ranges::stable_sort(groups, std::greater{}, [&](int group) { return usKeys[group]; });
    return groups;
}

}  // namespace

X11KeyCodes::X11KeyCodes(Display* display) {
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    for (const int group : groupsUsFirst(display, first, last)) {
        for (int keyCode = first; keyCode <= last; ++keyCode) {
            const KeySym symbol = symbolAt(display, keyCode, group);
            if (symbol == NoSymbol || toMac_.contains(static_cast<unsigned>(keyCode))) {
                continue;
            }
            for (const auto& [macKeyCode, usSymbol] : kKeys) {
                // The first keycode wins where the layout gives two keys the same symbol.
                if (usSymbol == symbol && !toX_.contains(macKeyCode)) {
                    toX_[macKeyCode] = static_cast<unsigned>(keyCode);
                    toMac_[static_cast<unsigned>(keyCode)] = macKeyCode;
                }
            }
        }
    }
}

std::optional<unsigned> X11KeyCodes::xKeyCode(std::uint16_t macKeyCode) const {
    const auto found = toX_.find(macKeyCode);
    return found == toX_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::uint16_t> X11KeyCodes::macKeyCode(unsigned xKeyCode) const {
    const auto found = toMac_.find(xKeyCode);
    return found == toMac_.end() ? std::nullopt : std::optional(found->second);
}

std::uint64_t X11KeyCodes::modifierFlag(std::uint16_t macKeyCode) {
    for (const ModifierKey& key : kModifierKeys) {
        if (key.macKeyCode == macKeyCode) {
            return key.flag;
        }
    }
    return 0;
}

std::optional<std::uint16_t> X11KeyCodes::leftKey(std::uint64_t modifierFlag) {
    for (const ModifierKey& key : kModifierKeys) {
        if (key.flag == modifierFlag) {
            return key.macKeyCode;
        }
    }
    return std::nullopt;
}

std::uint64_t X11KeyCodes::eventFlags(unsigned xState) {
    return translate(xState, &Modifier::xMask, &Modifier::flag);
}

unsigned X11KeyCodes::xState(std::uint64_t eventFlags) {
    return translate(eventFlags, &Modifier::flag, &Modifier::xMask);
}

unsigned X11KeyCodes::xHotkeyModifiers(std::uint32_t hotkeyModifiers) {
    return translate(hotkeyModifiers, &Modifier::hotkeyMask, &Modifier::xMask);
}

}  // namespace orv

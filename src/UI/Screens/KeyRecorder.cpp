#include "UI/Screens/KeyRecorder.hpp"

#include <QChar>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace orv {
namespace {

using KeyCode = std::pair<int, std::uint32_t>;

// Qt keys to the key codes of the stored shortcuts. A key is found by what it types on a US keyboard, with
// or without Shift, or on the Russian layout, so each place on the keyboard has one code whatever layout is
// active.
constexpr auto kKeyCodes = std::to_array<KeyCode>({
    {Qt::Key_A, 0},
    {Qt::Key_S, 1},
    {Qt::Key_D, 2},
    {Qt::Key_F, 3},
    {Qt::Key_H, 4},
    {Qt::Key_G, 5},
    {Qt::Key_Z, 6},
    {Qt::Key_X, 7},
    {Qt::Key_C, 8},
    {Qt::Key_V, 9},
    {Qt::Key_B, 11},
    {Qt::Key_Q, 12},
    {Qt::Key_W, 13},
    {Qt::Key_E, 14},
    {Qt::Key_R, 15},
    {Qt::Key_Y, 16},
    {Qt::Key_T, 17},
    {Qt::Key_1, 18},
    {Qt::Key_2, 19},
    {Qt::Key_3, 20},
    {Qt::Key_4, 21},
    {Qt::Key_6, 22},
    {Qt::Key_5, 23},
    {Qt::Key_Equal, 24},
    {Qt::Key_9, 25},
    {Qt::Key_7, 26},
    {Qt::Key_Minus, 27},
    {Qt::Key_8, 28},
    {Qt::Key_0, 29},
    {Qt::Key_BracketRight, 30},
    {Qt::Key_O, 31},
    {Qt::Key_U, 32},
    {Qt::Key_BracketLeft, 33},
    {Qt::Key_I, 34},
    {Qt::Key_P, 35},
    {Qt::Key_Return, 36},
    {Qt::Key_L, 37},
    {Qt::Key_J, 38},
    {Qt::Key_Apostrophe, 39},
    {Qt::Key_K, 40},
    {Qt::Key_Semicolon, 41},
    {Qt::Key_Backslash, 42},
    {Qt::Key_Comma, 43},
    {Qt::Key_Slash, 44},
    {Qt::Key_N, 45},
    {Qt::Key_M, 46},
    {Qt::Key_Period, 47},
    {Qt::Key_Tab, 48},
    {Qt::Key_Backtab, 48},
    {Qt::Key_Space, 49},
    {Qt::Key_QuoteLeft, 50},
    {Qt::Key_Backspace, 51},
    {Qt::Key_Escape, 53},
    // Modifier keys: Ctrl is Command, Meta is Control.
    {Qt::Key_Control, 55},
    {Qt::Key_Shift, 56},
    {Qt::Key_CapsLock, 57},
    {Qt::Key_Alt, 58},
    {Qt::Key_Meta, 59},
    {Qt::Key_AltGr, 61},
    {Qt::Key_Enter, 76},
    {Qt::Key_F5, 96},
    {Qt::Key_F6, 97},
    {Qt::Key_F7, 98},
    {Qt::Key_F3, 99},
    {Qt::Key_F8, 100},
    {Qt::Key_F9, 101},
    {Qt::Key_F11, 103},
    {Qt::Key_F13, 105},
    {Qt::Key_F16, 106},
    {Qt::Key_F14, 107},
    {Qt::Key_F10, 109},
    {Qt::Key_F12, 111},
    {Qt::Key_F15, 113},
    {Qt::Key_Home, 115},
    {Qt::Key_PageUp, 116},
    {Qt::Key_Delete, 117},
    {Qt::Key_F4, 118},
    {Qt::Key_End, 119},
    {Qt::Key_F2, 120},
    {Qt::Key_PageDown, 121},
    {Qt::Key_F1, 122},
    {Qt::Key_Left, 123},
    {Qt::Key_Right, 124},
    {Qt::Key_Down, 125},
    {Qt::Key_Up, 126},
    // The same places typed with Shift on a US keyboard.
    {Qt::Key_Exclam, 18},
    {Qt::Key_At, 19},
    {Qt::Key_NumberSign, 20},
    {Qt::Key_Dollar, 21},
    {Qt::Key_AsciiCircum, 22},
    {Qt::Key_Percent, 23},
    {Qt::Key_Plus, 24},
    {Qt::Key_ParenLeft, 25},
    {Qt::Key_Ampersand, 26},
    {Qt::Key_Underscore, 27},
    {Qt::Key_Asterisk, 28},
    {Qt::Key_ParenRight, 29},
    {Qt::Key_BraceRight, 30},
    {Qt::Key_BraceLeft, 33},
    {Qt::Key_QuoteDbl, 39},
    {Qt::Key_Colon, 41},
    {Qt::Key_Bar, 42},
    {Qt::Key_Less, 43},
    {Qt::Key_Question, 44},
    {Qt::Key_Greater, 47},
    {Qt::Key_AsciiTilde, 50},
    // The Russian layout's letters, by the place of their key.
    {0x0424, 0},
    {0x042B, 1},
    {0x0412, 2},
    {0x0410, 3},
    {0x0420, 4},
    {0x041F, 5},
    {0x042F, 6},
    {0x0427, 7},
    {0x0421, 8},
    {0x041C, 9},
    {0x0418, 11},
    {0x0419, 12},
    {0x0426, 13},
    {0x0423, 14},
    {0x041A, 15},
    {0x041D, 16},
    {0x0415, 17},
    {0x042A, 30},
    {0x0429, 31},
    {0x0413, 32},
    {0x0425, 33},
    {0x0428, 34},
    {0x0417, 35},
    {0x0414, 37},
    {0x041E, 38},
    {0x042D, 39},
    {0x041B, 40},
    {0x0416, 41},
    {0x0411, 43},
    {0x0422, 45},
    {0x042C, 46},
    {0x042E, 47},
    {0x0401, 50},
});

std::uint64_t eventFlags(Qt::KeyboardModifiers modifiers) {
    std::uint64_t flags = 0;
    flags |= modifiers.testFlag(Qt::ControlModifier) ? Hotkey::kCommandFlag : 0;
    flags |= modifiers.testFlag(Qt::AltModifier) ? Hotkey::kOptionFlag : 0;
    flags |= modifiers.testFlag(Qt::ShiftModifier) ? Hotkey::kShiftFlag : 0;
    flags |= modifiers.testFlag(Qt::MetaModifier) ? Hotkey::kControlFlag : 0;
    return flags;
}

}  // namespace

std::optional<std::uint32_t> virtualKeyCode(int qtKey) {
    // Letters may come lowercase from some layouts; the table holds them as Qt names them, uppercase.
    const int key = qtKey > 0 && qtKey < 0x10000 ? QChar(static_cast<char16_t>(qtKey)).toUpper().unicode() : qtKey;
    const auto found =
        std::find_if(kKeyCodes.begin(), kKeyCodes.end(), [key](const KeyCode& entry) { return entry.first == key; });
    if (found == kKeyCodes.end()) {
        return std::nullopt;
    }
    return found->second;
}

RecordedKey recordedKey(const QKeyEvent& event) {
    const std::optional<std::uint32_t> keyCode = virtualKeyCode(event.key());
    if (keyCode == Hotkey::kEscapeKey) {
        return {RecordedKey::Kind::cancel, {}};
    }
    if (!keyCode) {
        return {RecordedKey::Kind::rejected, {}};
    }
    if (const std::optional<Hotkey> hotkey = Hotkey::fromEvent(*keyCode, eventFlags(event.modifiers()))) {
        return {RecordedKey::Kind::captured, *hotkey};
    }
    return {RecordedKey::Kind::rejected, {}};
}

}  // namespace orv

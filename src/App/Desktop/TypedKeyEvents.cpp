#include "App/Desktop/TypedKeyEvents.hpp"

#include "Settings/Hotkey.hpp"

#include <array>
#include <utility>

namespace orv {

namespace {

struct ModifierKey {
    int qtKey;
    std::int64_t keyCode;
    std::uint64_t flag;
};

constexpr std::array kModifierKeys{
    ModifierKey{Qt::Key_Shift, kLeftShiftKeyCode, Hotkey::kShiftFlag},
    ModifierKey{Qt::Key_Control, 55, Hotkey::kCommandFlag},
    ModifierKey{Qt::Key_Alt, 58, Hotkey::kOptionFlag},
    ModifierKey{Qt::Key_Meta, 59, Hotkey::kControlFlag},
};

constexpr std::array kKeysWithoutText{
    std::pair{Qt::Key_Backspace, kBackspaceKeyCode},
    std::pair{Qt::Key_Escape, kEscapeKeyCode},
    std::pair{Qt::Key_Return, kReturnKeyCode},
    std::pair{Qt::Key_Enter, kReturnKeyCode},
    std::pair{Qt::Key_Tab, kTabKeyCode},
    std::pair{Qt::Key_Left, kLeftArrowKeyCode},
    std::pair{Qt::Key_Right, kRightArrowKeyCode},
};

}  // namespace

std::uint64_t eventFlags(Qt::KeyboardModifiers modifiers) {
    std::uint64_t flags = 0;
    if (modifiers & Qt::ShiftModifier) {
        flags |= Hotkey::kShiftFlag;
    }
    if (modifiers & Qt::ControlModifier) {
        flags |= Hotkey::kCommandFlag;
    }
    if (modifiers & Qt::AltModifier) {
        flags |= Hotkey::kOptionFlag;
    }
    if (modifiers & Qt::MetaModifier) {
        flags |= Hotkey::kControlFlag;
    }
    return flags;
}

std::optional<ModifierChange> modifierChange(const QKeyEvent& event, bool pressed) {
    for (const ModifierKey& modifier : kModifierKeys) {
        if (event.key() == modifier.qtKey) {
            // Desktops differ on whether the key's own modifier is already in the event; say it plainly.
            std::uint64_t flags = eventFlags(event.modifiers());
            flags = pressed ? (flags | modifier.flag) : (flags & ~modifier.flag);
            return ModifierChange{modifier.keyCode, flags};
        }
    }
    return std::nullopt;
}

std::optional<TypedKey> typedKey(const QKeyEvent& event) {
    const std::uint64_t flags = eventFlags(event.modifiers());
    for (const auto& [qtKey, keyCode] : kKeysWithoutText) {
        if (event.key() == qtKey) {
            return TypedKey{.keyCode = keyCode, .flags = flags};
        }
    }
    // With Ctrl or Alt held the text is a control character or nothing; the key still names the letter.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        const char letter =
            static_cast<char>(((flags & Hotkey::kShiftFlag) != 0 ? 'A' : 'a') + event.key() - Qt::Key_A);
        return TypedKey{.usKey = std::string(1, letter), .flags = flags};
    }
    if (const std::optional<std::string> usKey = usKeyForText(event.text().toStdString())) {
        return TypedKey{.usKey = *usKey, .flags = flags};
    }
    return std::nullopt;
}

}  // namespace orv

#include "Input/KeyboardMonitorAction.hpp"

#include "Engine/TextBuffer.hpp"

#include <utility>

namespace orv {

namespace {

enum KeyCodes : std::int64_t {
    kReturn = 36,
    kTab = 48,
    kSpace = 49,
    kDelete = 51,
    kEscape = 53,
    kForwardDelete = 117,
};

// Home, Page Up, End, Page Down and the four arrows move the caret somewhere the typed text does not follow. Asked
// of every key down: one jump, not a search.
bool isNavigationKey(std::int64_t keyCode) {
    switch (keyCode) {
        case 115:
        case 116:
        case 119:
        case 121:
        case 123:
        case 124:
        case 125:
        case 126: return true;
        default: return false;
    }
}

constexpr std::pair<std::int64_t, LayoutSwitchTrigger> kModifierKeys[] = {
    {54, LayoutSwitchTrigger::rightCommand}, {55, LayoutSwitchTrigger::leftCommand},
    {56, LayoutSwitchTrigger::leftShift},    {57, LayoutSwitchTrigger::capsLock},
    {58, LayoutSwitchTrigger::leftOption},   {59, LayoutSwitchTrigger::leftControl},
    {60, LayoutSwitchTrigger::rightShift},   {61, LayoutSwitchTrigger::rightOption},
    {62, LayoutSwitchTrigger::rightControl},
};

KeyboardMonitorAction classifyKeyDown(std::int64_t keyCode, std::uint64_t flags,
                                      std::optional<std::string_view> character) {
    const bool option = (flags & kOptionFlag) != 0;
    if (isNavigationKey(keyCode) || keyCode == kEscape ||
        (flags & (kControlFlag | kCommandFlag)) != 0) {
        return KeyboardMonitorAction::contextChange();
    }
    // Space, Return and Tab end the word with their own character whatever text the layout attaches.
    if (keyCode == kSpace) {
        return KeyboardMonitorAction::boundary(" ");
    }
    if (option && (keyCode == kDelete || keyCode == kForwardDelete)) {
        return KeyboardMonitorAction::contextChange();
    }
    if (keyCode == kDelete) {
        return KeyboardMonitorAction::backspace();
    }
    if (keyCode == kReturn) {
        return KeyboardMonitorAction::boundary("\n");
    }
    if (keyCode == kTab) {
        return KeyboardMonitorAction::boundary("\t");
    }
    if (character) {
        return TextBuffer::isWordBoundary(*character) ? KeyboardMonitorAction::boundary(*character)
                                                      : KeyboardMonitorAction::typed(*character);
    }
    return KeyboardMonitorAction::ignored();
}

}  // namespace

KeyboardMonitorAction classifyKeyboardEvent(TapEventType type, std::int64_t keyCode, std::uint64_t flags,
                                            std::optional<std::string_view> character) {
    switch (type) {
        case TapEventType::leftMouseDown:
        case TapEventType::rightMouseDown:
        case TapEventType::otherMouseDown: return KeyboardMonitorAction::contextChange();
        case TapEventType::keyDown: return classifyKeyDown(keyCode, flags, character);
        default: return KeyboardMonitorAction::ignored();
    }
}

std::optional<LayoutSwitchTrigger> layoutSwitchTrigger(std::int64_t modifierKeyCode) {
    for (const auto& [keyCode, trigger] : kModifierKeys) {
        if (keyCode == modifierKeyCode) {
            return trigger;
        }
    }
    return std::nullopt;
}

std::uint64_t modifierFlag(LayoutSwitchTrigger trigger) {
    switch (trigger) {
        case LayoutSwitchTrigger::leftShift:
        case LayoutSwitchTrigger::rightShift: return kShiftFlag;
        case LayoutSwitchTrigger::capsLock: return kCapsLockFlag;
        case LayoutSwitchTrigger::leftOption:
        case LayoutSwitchTrigger::rightOption: return kOptionFlag;
        case LayoutSwitchTrigger::leftControl:
        case LayoutSwitchTrigger::rightControl: return kControlFlag;
        case LayoutSwitchTrigger::leftCommand:
        case LayoutSwitchTrigger::rightCommand: return kCommandFlag;
        case LayoutSwitchTrigger::off: return 0;
    }
    return 0;
}

}  // namespace orv

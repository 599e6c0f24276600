#include "Platform/X11/X11EventTap.hpp"

#include "Platform/X11/X11ApplicationWindows.hpp"
#include "Platform/X11/X11KeySymbols.hpp"
#include "Support/Unicode.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <algorithm>
#include <string>

namespace orv {
namespace {

class X11TapEvent final : public TapEvent {
public:
    X11TapEvent(TapEventType type, std::int64_t keyCode, std::uint64_t flags, bool own, std::u16string text,
                TimeInterval delay)
        : type_(type), keyCode_(keyCode), flags_(flags), own_(own), text_(std::move(text)), delay_(delay) {}

    TapEventType type() const override { return type_; }
    std::int64_t keyCode() const override { return keyCode_; }
    std::uint64_t flags() const override { return flags_; }
    std::int64_t sourceUserData() const override { return own_ ? kOwnEventTag : 0; }
    std::size_t unicodeString(std::span<char16_t> buffer) const override {
        std::copy_n(text_.begin(), std::min(buffer.size(), text_.size()), buffer.begin());
        return text_.size();
    }
    TimeInterval delay() const override { return delay_; }

private:
    TapEventType type_;
    std::int64_t keyCode_;
    std::uint64_t flags_;
    bool own_;
    std::u16string text_;
    TimeInterval delay_;
};

TapEventType buttonEventType(unsigned button) {
    switch (button) {
        case 1: return TapEventType::leftMouseDown;
        case 3: return TapEventType::rightMouseDown;
        default: return TapEventType::otherMouseDown;
    }
}

}  // namespace

X11EventTap::X11EventTap(X11Connection& connection, X11RawInputs& inputs, const X11KeyCodes& keyCodes)
    : connection_(connection), inputs_(inputs), keyCodes_(keyCodes) {}

bool X11EventTap::create(Callback callback) {
    remove();
    Display* display = connection_.display();
    const unsigned long changes = XkbGroupStateMask | XkbModifierLockMask;
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, changes, changes);
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    group_ = state.group;
    capsLock_ = (state.locked_mods & LockMask) != 0;
    modifiersDown_.clear();
    callback_ = std::move(callback);
    stateSubscription_ =
        connection_.onKeyboardEvent(XkbStateNotify, [this](XEvent& event) { receiveKeyboardState(event); });
    inputSubscription_ = inputs_.observe([this](const X11RawInput& input) { receive(input); });
    return true;
}

void X11EventTap::remove() {
    inputSubscription_.reset();
    stateSubscription_.reset();
    callback_ = nullptr;
}

void X11EventTap::receiveKeyboardState(XEvent& event) {
    const auto& state = reinterpret_cast<const XkbStateNotifyEvent&>(event);
    group_ = state.group;
    capsLock_ = (state.locked_mods & LockMask) != 0;
}

std::uint64_t X11EventTap::flags() const {
    std::uint64_t flags = capsLock_ ? kCapsLockFlag : 0;
    for (const auto& [macKeyCode, devices] : modifiersDown_) {
        if (devices > 0) {
            flags |= X11KeyCodes::modifierFlag(macKeyCode);
        }
    }
    return flags;
}

std::u16string X11EventTap::text(unsigned keyCode, std::uint64_t keyFlags) const {
    const unsigned levelModifiers = X11KeyCodes::xState(keyFlags & (kShiftFlag | kCapsLockFlag));
    unsigned consumed = 0;
    KeySym symbol = NoSymbol;
    if (!XkbLookupKeySym(connection_.display(), static_cast<KeyCode>(keyCode),
                         XkbBuildCoreState(levelModifiers, group_), &consumed, &symbol)) {
        return {};
    }
    std::u16string text;
    if (const char32_t character = x11keysyms::character(symbol); character != 0) {
        unicode::appendUtf16(text, character);
    }
    return text;
}

// A click on the program's own tray icon or panel leaves the user's text as it was, and the word typed there is
// what the panel's rows act on; the pointer is asked where it is only on a click, never on a key.
bool X11EventTap::pressedOnOwnWindow() const {
    const std::optional<X11ApplicationWindow> clicked = x11ApplicationWindowUnderPointer(connection_);
    return clicked && clicked->processIdentifier == getpid();
}

void x11TakeEventsSoFar(X11Connection& connection) {
    XSync(connection.display(), False);
    connection.dispatchPending();
}

void X11EventTap::receive(const X11RawInput& input) {
    const TimeInterval delay = connection_.serverClock().delaySince(input.time);
    if (input.kind == X11RawInput::Kind::buttonPress) {
        if (!pressedOnOwnWindow()) {
            callback_(X11TapEvent(buttonEventType(input.detail), 0, flags(), false, {}, delay));
        }
        return;
    }
    const bool press = input.kind == X11RawInput::Kind::keyPress;
    const auto macKeyCode = keyCodes_.macKeyCode(input.detail);
    const std::uint64_t modifierFlag = macKeyCode ? X11KeyCodes::modifierFlag(*macKeyCode) : 0;
    if (modifierFlag == kCapsLockFlag) {
        // Caps Lock changes its flag on the press, and turns it off on the next press.
        if (press) {
            capsLock_ = !capsLock_;
            callback_(X11TapEvent(TapEventType::flagsChanged, *macKeyCode, flags(), input.own, {}, delay));
        }
        return;
    }
    if (modifierFlag != 0) {
        int& devices = modifiersDown_[*macKeyCode];
        devices = std::max(0, devices + (press ? 1 : -1));
        callback_(X11TapEvent(TapEventType::flagsChanged, *macKeyCode, flags(), input.own, {}, delay));
        return;
    }
    const std::uint64_t keyFlags = flags();
    callback_(X11TapEvent(press ? TapEventType::keyDown : TapEventType::keyUp, macKeyCode.value_or(kUnknownKeyCode),
                          keyFlags, input.own, text(input.detail, keyFlags), delay));
}

}  // namespace orv

#include "Platform/X11/X11CopyChordWatch.hpp"

#include "Platform/EventTap.hpp"

#include <cstdint>
#include <optional>
#include <utility>

namespace orv {
namespace {

// The keys' places, by their virtual key codes.
constexpr std::uint16_t kCKey = 8;
constexpr std::uint16_t kXKey = 7;
constexpr std::uint16_t kInsertKey = 114;
constexpr std::uint16_t kForwardDeleteKey = 117;

}  // namespace

X11CopyChordWatch::X11CopyChordWatch(X11RawInputs& inputs, const X11KeyCodes& keyCodes, std::function<void()> typed)
    : inputs_(inputs), keyCodes_(keyCodes), typed_(std::move(typed)) {
    subscription_ = inputs_.observe([this](const X11RawInput& input) {
        if (isCopyChord(input)) {
            typed_();
        }
    });
}

bool X11CopyChordWatch::isCopyChord(const X11RawInput& input) const {
    if (input.own || input.kind != X11RawInput::Kind::keyPress) {
        return false;
    }
    const std::optional<std::uint16_t> key = keyCodes_.macKeyCode(input.detail);
    if (!key) {
        return false;
    }
    std::uint64_t held = 0;
    for (const auto& [device, keyCode] : inputs_.othersKeysDown()) {
        if (const std::optional<std::uint16_t> down = keyCodes_.macKeyCode(keyCode)) {
            held |= X11KeyCodes::modifierFlag(*down);
        }
    }
    // X's Control is the program's Command.
    const bool control = (held & kCommandFlag) != 0;
    const bool shift = (held & kShiftFlag) != 0;
    return (control && (*key == kCKey || *key == kXKey || *key == kInsertKey)) || (shift && *key == kForwardDeleteKey);
}

}  // namespace orv

#include "Platform/Sim/SimDesktop.hpp"

#include "Platform/Sim/SimKeyHandling.hpp"
#include "Support/Unicode.hpp"

namespace orv {

std::string SimDesktop::pressKey(std::string_view usKey) {
    std::string typed = keyboard.characterOf(usKey);
    if (SimTextField* field = applications.focusedField()) {
        field->insert(typed);
    }
    return typed;
}

bool SimDesktop::typeKey(std::string_view usKey, std::uint64_t flags) {
    return typeThroughTap(SimEventTapState::keyCodeOf(usKey).value_or(0), flags,
                          unicode::utf16Units(keyboard.characterOf(usKey)));
}

bool SimDesktop::typeKeyCode(std::int64_t keyCode, std::uint64_t flags) {
    return typeThroughTap(keyCode, flags, {});
}

bool SimDesktop::typeThroughTap(std::int64_t keyCode, std::uint64_t flags, const std::u16string& text) {
    const bool swallowed = eventTap.deliver(SimTapEvent::key(TapEventType::keyDown, keyCode, flags, text));
    if (!swallowed) {
        if (SimApplication* application = applications.frontmost()) {
            applyKey(PostedKeyEvent{static_cast<std::uint16_t>(keyCode), true, flags, text, 0}, *application,
                     pasteboard);
        }
    }
    eventTap.deliver(SimTapEvent::key(TapEventType::keyUp, keyCode, flags, text));
    return swallowed;
}

}  // namespace orv

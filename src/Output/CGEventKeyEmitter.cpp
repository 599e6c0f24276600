#include "Output/CGEventKeyEmitter.hpp"

#include "Support/Unicode.hpp"

namespace orv {

bool CGEventKeyEmitter::pastes(std::string_view text) const {
    return !keyEvents_.typesOnKeys(unicode::utf16Units(text));
}

void CGEventKeyEmitter::type(std::string_view text) {
    std::u16string units = unicode::utf16Units(text);
    if (units.empty()) {
        return;
    }
    postTagged(0, true, std::move(units));
    postTagged(0, false);
}

void CGEventKeyEmitter::press(std::uint16_t keyCode) {
    postTagged(keyCode, true);
    postTagged(keyCode, false);
}

void CGEventKeyEmitter::postTagged(std::uint16_t keyCode, bool isDown, std::u16string text) {
    auto event = keyEvents_.makeKeyEvent(keyCode, isDown);
    if (!event) {
        return;
    }
    event->text = std::move(text);
    event->flags = 0;
    event->sourceUserData = kOwnEventTag;
    keyEvents_.post(*event);
}

}  // namespace orv

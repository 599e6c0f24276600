#include "Output/CGEventKeyEmitter.hpp"

#include "Support/Unicode.hpp"

namespace orv {
namespace {

std::u16string utf16(std::string_view text) {
    std::u16string units;
    for (char32_t scalar : unicode::scalars(text)) {
        if (scalar < 0x10000) {
            units.push_back(static_cast<char16_t>(scalar));
        } else {
            scalar -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (scalar >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (scalar & 0x3FF)));
        }
    }
    return units;
}

}  // namespace

void CGEventKeyEmitter::type(std::string_view text) {
    std::u16string units = utf16(text);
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

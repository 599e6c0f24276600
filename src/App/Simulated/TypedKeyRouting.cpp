#include "App/Simulated/TypedKeyRouting.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Settings/Hotkey.hpp"
#include "Support/Unicode.hpp"

namespace orv {

std::optional<std::string> usKeyForText(std::string_view text) {
    if (unicode::graphemes(text).size() != 1) {
        return std::nullopt;
    }
    const std::string converted = LayoutConverter::convertCharacter(std::string(text), LayoutDirection::ruToEn);
    if (!SimEventTapState::keyCodeOf(converted)) {
        return std::nullopt;
    }
    return converted;
}

void routeTypedKey(SimDesktop& desktop, const TypedKey& key) {
    const std::optional<std::int64_t> code = key.usKey ? SimEventTapState::keyCodeOf(*key.usKey) : key.keyCode;
    if (!code) {
        return;
    }
    const SimHotkeysState::Combination combination{static_cast<std::uint32_t>(*code),
                                                   Hotkey::carbonModifiers(key.flags)};
    if (const std::optional<HotkeyRegistrar::Status> status = desktop.hotkeys.press(combination);
        status == HotkeyRegistrar::kNoError) {
        return;
    }
    if (key.usKey) {
        desktop.typeKey(*key.usKey, key.flags);
    } else {
        desktop.typeKeyCode(*code, key.flags);
    }
}

void routeModifierChange(SimDesktop& desktop, std::int64_t keyCode, std::uint64_t flags) {
    desktop.eventTap.deliver(SimTapEvent::flagsChanged(keyCode, flags));
}

}  // namespace orv

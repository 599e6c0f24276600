#include "Platform/Sim/SimHotkeysState.hpp"

#include <algorithm>

namespace orv {

const SimHotkeysState::Registration* SimHotkeysState::registration(Combination combination) const {
    const auto found = std::ranges::find(registrations, combination, &Registration::combination);
    return found == registrations.end() ? nullptr : &*found;
}

std::optional<HotkeyRegistrar::Status> SimHotkeysState::press(Combination combination) {
    const Registration* registered = registration(combination);
    // Held for the call: the handler may replace itself while it runs.
    const HotkeyRegistrar::PressHandler handler = pressHandler;
    if (!registered || !handler) {
        return std::nullopt;
    }
    return handler(registered->id);
}

}  // namespace orv

#include "Platform/Sim/SimHotkeyRegistrar.hpp"

#include <algorithm>

namespace orv {
namespace {

constexpr std::uint32_t kEscapeKey = 53;

}  // namespace

HotkeyRegistrar::Registration SimHotkeyRegistrar::registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                                 HotkeyID id) {
    const SimHotkeysState::Combination combination{keyCode, modifiers};
    state_.registerRequests.push_back(combination);
    if (keyCode == kEscapeKey || state_.heldElsewhere.contains(combination) || state_.registration(combination)) {
        return {kHotkeyExists, std::nullopt};
    }
    const HotkeyRef ref{++state_.lastRef};
    state_.registrations.push_back({ref, combination, id});
    return {kNoError, ref};
}

void SimHotkeyRegistrar::unregisterHotkey(HotkeyRef ref) {
    const auto found = std::ranges::find(state_.registrations, ref, &SimHotkeysState::Registration::ref);
    if (found != state_.registrations.end()) {
        state_.registrations.erase(found);
    }
}

}  // namespace orv

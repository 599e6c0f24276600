#pragma once

#include "Platform/HotkeyRegistrar.hpp"

#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace orv {

// The system's global hot keys on the simulated desktop: what other programs hold, what the program
// registered and asked for, and its press handler.
struct SimHotkeysState {
    struct Combination {
        std::uint32_t keyCode = 0;
        std::uint32_t modifiers = 0;

        auto operator<=>(const Combination&) const = default;
    };

    struct Registration {
        HotkeyRegistrar::HotkeyRef ref;
        Combination combination;
        HotkeyRegistrar::HotkeyID id;
    };

    // Combinations other programs or the system registered; the program cannot have them.
    std::set<Combination> heldElsewhere;
    std::vector<Registration> registrations;
    // Every combination the program asked for, granted or not.
    std::vector<Combination> registerRequests;
    HotkeyRegistrar::PressHandler pressHandler;
    std::uint64_t lastRef = 0;

    // The program's registration of the combination, if it has one.
    const Registration* registration(Combination combination) const;
    // The user presses the combination anywhere on the desktop. Answers the handler's status when the
    // combination is the program's and a handler is installed; none otherwise.
    std::optional<HotkeyRegistrar::Status> press(Combination combination);
};

}  // namespace orv

#pragma once

#include "App/Machine/MacHardwareInfo.hpp"

#include <string>

namespace orv {

class LocalizedBundle;

// What a display reports of itself, as far as its name depends on it.
struct DisplayNamingInput {
    bool isBuiltIn = false;
    // Not built in, but the caller takes it for the machine's own (a menu takes the main display when none
    // of its displays is built in).
    bool isTakenForOwn = false;
    // The name the display gives itself.
    std::string systemName{};
};

// "MacBook display", "iMac display", "External display" or "External display · DELL U2720Q", in the
// interface language. One rule for every screen that lists displays.
std::string displayName(const DisplayNamingInput& display, const MacHardwareInfo& machine,
                        const LocalizedBundle& texts);

}  // namespace orv

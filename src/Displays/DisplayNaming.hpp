#pragma once

#include "Settings/InterfaceBundle.hpp"

#include <string>
#include <string_view>

namespace orv {

// The computer's own model, as its hardware information gives it.
struct MachineModel {
    std::string modelName;
    std::string modelIdentifier;
};

namespace DisplayNaming {

// "MacBook", the model name, or "Mac", looked up.
std::string machineShortName(const MachineModel& machine, const LocalizedBundle& texts);
// The monitor's own name, trimmed; empty when it only says what the built-in panel is called.
std::string externalDisplayName(std::string_view localizedName);
// The built-in panel and a primary display without one are named after the computer; every other display
// is an "External display", followed by its own name when it has one.
std::string displayName(std::string_view localizedName, bool isBuiltin, bool isPrimary, const MachineModel& machine,
                        const LocalizedBundle& texts);
// The format's first "%@" replaced by the value; the format is never handed to printf.
std::string filled(std::string_view format, std::string_view value);

}  // namespace DisplayNaming

}  // namespace orv

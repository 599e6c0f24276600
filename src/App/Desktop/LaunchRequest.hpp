#pragma once

#include "Support/EnumStrings.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// What starting the program asks of the copy already running, when there is one.
enum class LaunchRequest {
    // Started by hand: the running copy shows its settings (its onboarding until that is done), as a
    // reopened application does.
    reopen,
    // Started by the session at login: the running copy is left as it is.
    none,
};

std::string_view toString(LaunchRequest request);
template <>
std::optional<LaunchRequest> fromString<LaunchRequest>(std::string_view text);

// The one line a later copy prints as it exits, having handed its request to the running copy or not.
std::string laterCopyLine(LaunchRequest request, bool handedOver);

}  // namespace orv

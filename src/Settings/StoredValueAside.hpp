#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Support/Date.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Copies the value stored under the key to "<key>.unreadable-<UTC time to the second>" in the same defaults,
// or to "...-1", "...-2" when that name is taken, never replacing anything, and logs the key, the problem and
// where the copy went, never the value. A store calls it before it first replaces a value it could not read
// whole, so that one bad part never costs the user the rest. Returns the new key; none when nothing is stored.
std::optional<std::string> keepStoredValueAside(UserDefaults& defaults, std::string_view key, std::string_view problem,
                                                Date now);
// For a store that keeps no clock: the wall clock only dates the name of the copy.
std::optional<std::string> keepStoredValueAside(UserDefaults& defaults, std::string_view key, std::string_view problem);
// Keeps the value aside when there is a problem, that is when it was not read whole; nothing otherwise.
void keepUnreadValueAside(UserDefaults& defaults, std::string_view key, const std::optional<std::string>& problem);

}  // namespace orv

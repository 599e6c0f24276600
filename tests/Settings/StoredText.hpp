#pragma once

#include "Platform/Foundation/UserDefaults.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The stores keep JSON text as a data value; these put it there and read it back as text.
inline PropertyListValue storedText(std::string_view text) {
    return PropertyListValue(PropertyListValue::Data(text.begin(), text.end()));
}

inline std::optional<std::string> textStoredUnder(const UserDefaults& defaults, std::string_view key) {
    const std::optional<PropertyListValue::Data> bytes = defaults.data(key);
    return bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

}  // namespace orv

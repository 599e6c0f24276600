#pragma once

#include "Platform/Foundation/UserDefaults.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace orv {

// The stores keep their JSON as a data value (the UTF-8 bytes of the text) under one key.

// The parsed JSON, or none when the key is absent, holds another type of value or is not JSON.
std::optional<nlohmann::json> readStoredJson(const UserDefaults& defaults, std::string_view key);

// Writes the compact text. A value that cannot be encoded (text that is not UTF-8) is logged and nothing is
// written, so the stored value stays as it was.
void writeStoredJson(UserDefaults& defaults, std::string_view key, const nlohmann::json& json);

}  // namespace orv

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Standard alphabet with "=" padding.
std::string base64Encode(std::span<const std::uint8_t> bytes);

// Accepts only what base64Encode produces: no whitespace, padding required, unused bits zero. That keeps
// one spelling per byte string, so stored data reads back exactly.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace orv

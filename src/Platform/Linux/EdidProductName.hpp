#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orv {

// The monitor's own product name from its EDID's display descriptors; none when the base block is not a
// whole, valid EDID or has no name descriptor.
std::optional<std::string> edidProductName(std::span<const std::uint8_t> edid);

}  // namespace orv

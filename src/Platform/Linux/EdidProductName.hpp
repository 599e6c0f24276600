#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orv {

// Whether the bytes begin with a whole, valid EDID base block: its header and a checksum that adds up.
bool isEdidBaseBlock(std::span<const std::uint8_t> edid);

// The monitor's own product name from its EDID's display descriptors; none when the base block is not a
// whole, valid EDID or has no name descriptor.
std::optional<std::string> edidProductName(std::span<const std::uint8_t> edid);

}  // namespace orv

#pragma once

#include "Platform/DisplayScreens.hpp"

#include <cstdint>
#include <span>

namespace orv {

// The numbers that tell one monitor from another across restarts, from its EDID's base block: the maker's
// code, the product code and the serial number, as the display services give them; no UUID. All 0 when the
// bytes are not a valid base block.
DisplayIdentity edidIdentity(std::span<const std::uint8_t> edid);

}  // namespace orv

#pragma once

#include <cstdint>

namespace orv {

// A connected display, as the system numbers it; stable while the display stays connected.
using DisplayId = std::uint32_t;

}  // namespace orv

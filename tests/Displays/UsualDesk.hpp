#pragma once

#include "Platform/DisplayId.hpp"

namespace orv {

// The displays of SimDisplays::addUsualDesk: the built-in panel (potential headroom 2.0, present 1.6), a monitor
// that takes only the second check byte and has no headroom, one that answers nothing, and one that replies after
// 30 ms.
inline constexpr DisplayId kPanel = 1;
inline constexpr DisplayId kStudio = 2;
inline constexpr DisplayId kOffice = 3;
inline constexpr DisplayId kWall = 4;

}  // namespace orv

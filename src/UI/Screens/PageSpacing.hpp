#pragma once

namespace orv {

// The space between the sections of a settings page, in points.
inline constexpr int kSectionGap = 22;

}  // namespace orv

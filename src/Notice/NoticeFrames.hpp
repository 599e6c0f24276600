#pragma once

#include "Support/Geometry.hpp"

#include <optional>

namespace orv {

inline constexpr double kNoticeWidth = 340;
inline constexpr double kNoticeHeight = 74;
inline constexpr double kNoticeEntranceSeconds = 0.18;
inline constexpr double kNoticeExitSeconds = 0.16;
inline constexpr double kNoticeDwellSeconds = 1.65;

// The card's resting place: 22 points in from the top-right corner of the screen's visible area, or of a
// 1440 by 900 area at the origin when there is no screen.
Rect noticeTargetFrame(const std::optional<Rect>& visibleFrame);
// Where it slides in from: a little below its resting place.
Rect noticeStartFrame(const Rect& target);
// Where it drifts to while fading out: a little above where it is.
Rect noticeExitFrame(const Rect& current);

}  // namespace orv

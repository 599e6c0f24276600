#pragma once

#include <optional>

namespace orv {

// A rectangle in screen coordinates, y growing downwards.
struct NoticeRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const NoticeRect&) const = default;
};

inline constexpr double kNoticeWidth = 340;
inline constexpr double kNoticeHeight = 74;
inline constexpr double kNoticeEntranceSeconds = 0.18;
inline constexpr double kNoticeExitSeconds = 0.16;
inline constexpr double kNoticeDwellSeconds = 1.65;

// The card's resting place: 22 points in from the top-right corner of the screen's visible area, or of a
// 1440 by 900 area at the origin when there is no screen.
NoticeRect noticeTargetFrame(const std::optional<NoticeRect>& visibleFrame);
// Where it slides in from: a little below its resting place.
NoticeRect noticeStartFrame(const NoticeRect& target);
// Where it drifts to while fading out: a little above where it is.
NoticeRect noticeExitFrame(const NoticeRect& current);

}  // namespace orv

#include "Notice/NoticeFrames.hpp"

namespace orv {
namespace {

constexpr double kInset = 22;
constexpr double kEntranceDrop = 8;
constexpr double kExitRise = 6;
constexpr Rect kFallbackScreen{0, 0, 1440, 900};

}  // namespace

Rect noticeTargetFrame(const std::optional<Rect>& visibleFrame) {
    const Rect screen = visibleFrame.value_or(kFallbackScreen);
    return {screen.x + screen.width - kNoticeWidth - kInset, screen.y + kInset, kNoticeWidth, kNoticeHeight};
}

Rect noticeStartFrame(const Rect& target) {
    Rect start = target;
    start.y += kEntranceDrop;
    return start;
}

Rect noticeExitFrame(const Rect& current) {
    Rect exit = current;
    exit.y -= kExitRise;
    return exit;
}

}  // namespace orv

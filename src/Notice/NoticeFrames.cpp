#include "Notice/NoticeFrames.hpp"

namespace orv {
namespace {

constexpr double kInset = 22;
constexpr double kEntranceDrop = 8;
constexpr double kExitRise = 6;
constexpr NoticeRect kFallbackScreen{0, 0, 1440, 900};

}  // namespace

NoticeRect noticeTargetFrame(const std::optional<NoticeRect>& visibleFrame) {
    const NoticeRect screen = visibleFrame.value_or(kFallbackScreen);
    return {screen.x + screen.width - kNoticeWidth - kInset, screen.y + kInset, kNoticeWidth, kNoticeHeight};
}

NoticeRect noticeStartFrame(const NoticeRect& target) {
    NoticeRect start = target;
    start.y += kEntranceDrop;
    return start;
}

NoticeRect noticeExitFrame(const NoticeRect& current) {
    NoticeRect exit = current;
    exit.y -= kExitRise;
    return exit;
}

}  // namespace orv

#pragma once

#include "Notice/MicroFeedbackPayload.hpp"
#include "Notice/NoticeFrames.hpp"

#include <functional>

namespace orv {

// The window a notice is drawn in, as the presenter drives it. It never takes focus or clicks.
class NoticePanel {
public:
    virtual ~NoticePanel() = default;

    // Replaces the card, stops any running animation, jumps to `start` fully transparent and orders the
    // panel front without activating the program.
    virtual void present(const MicroFeedbackPayload& payload, const Rect& start) = 0;
    // Eases out to full opacity at `target` over kNoticeEntranceSeconds.
    virtual void slideIn(const Rect& target) = 0;
    // Eases in to transparency at `target` over kNoticeExitSeconds, then calls `finished`; a fade cut short
    // by present() never calls it.
    virtual void fadeOut(const Rect& target, std::function<void()> finished) = 0;
    virtual void orderOut() = 0;
    virtual Rect frame() const = 0;
};

}  // namespace orv

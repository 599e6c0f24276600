#include "Notice/MicroFeedbackPresenter.hpp"

#include "Support/MainQueue.hpp"

#include <utility>

namespace orv {

MicroFeedbackPresenter::MicroFeedbackPresenter(Environment environment) : environment_(std::move(environment)) {}

MicroFeedbackPresenter::~MicroFeedbackPresenter() {
    if (hideWorkItem_) {
        hideWorkItem_->cancel();
    }
}

void MicroFeedbackPresenter::show(const MicroFeedbackPayload& payload) {
    if (!isNoticeShown(payload.notificationGate, environment_.settings())) {
        hide();
        return;
    }
    const Rect target = noticeTargetFrame(environment_.visibleFrame());
    if (!panel_) {
        panel_ = environment_.makePanel();
    }
    const std::uint64_t generation = ++generation_;
    panel_->present(payload, noticeStartFrame(target));
    if (hideWorkItem_) {
        hideWorkItem_->cancel();
    }
    environment_.mainQueue.async([this, alive = std::weak_ptr(liveness_), generation, target] {
        if (!alive.expired() && generation == generation_) {
            panel_->slideIn(target);
        }
    });
    hideWorkItem_ = environment_.mainQueue.asyncAfter(kNoticeDwellSeconds, [this, alive = std::weak_ptr(liveness_)] {
        if (!alive.expired()) {
            hide();
        }
    });
}

void MicroFeedbackPresenter::hide() {
    if (!panel_) {
        return;
    }
    const std::uint64_t generation = ++generation_;
    panel_->fadeOut(noticeExitFrame(panel_->frame()), [this, alive = std::weak_ptr(liveness_), generation] {
        if (!alive.expired() && generation == generation_) {
            panel_->orderOut();
        }
    });
}

}  // namespace orv

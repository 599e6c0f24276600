#include "Permissions/PermissionsWatcher.hpp"

#include "Permissions/PermissionsHelper.hpp"

#include <utility>

namespace orv {

struct PermissionsWatcher::PollTimer {
    std::shared_ptr<Cancellable> nextTick;
};

PermissionsWatcher::PermissionsWatcher(Log logger, PrivacyPermissions& privacy, Scheduler& scheduler)
    : logger_(std::move(logger)), privacy_(privacy), scheduler_(scheduler) {}

PermissionsWatcher::~PermissionsWatcher() { cancelTimer(); }

bool PermissionsWatcher::refresh() {
    const PermissionStatus accessibility = PermissionsHelper::accessibilityStatus(privacy_, false);
    const PermissionStatus inputMonitoring = PermissionsHelper::inputMonitoringStatus(privacy_);
    const bool needsAttention =
        accessibility == PermissionStatus::denied || inputMonitoring != PermissionStatus::granted;

    const bool changed = accessibility != lastKnownAccessibility_ || inputMonitoring != lastKnownInputMonitoring_;
    lastKnownAccessibility_ = accessibility;
    lastKnownInputMonitoring_ = inputMonitoring;
    // Only changes reach the log, not every polling tick.
    if (changed || !hasRefreshedOnce_) {
        logger_.info("permissions accessibility={} inputMonitoring={}", logPublic(toString(accessibility)),
                     logPublic(toString(inputMonitoring)));
    }
    hasRefreshedOnce_ = true;

    updateTimer(needsAttention);
    if (delegate_ != nullptr) {
        delegate_->permissionsDidChange(accessibility, inputMonitoring, needsAttention);
    }
    return needsAttention;
}

void PermissionsWatcher::start() {
    isWatching_ = true;
    updateTimer(lastKnownAccessibility_ != PermissionStatus::granted ||
                lastKnownInputMonitoring_ != PermissionStatus::granted);
}

void PermissionsWatcher::stop() {
    isWatching_ = false;
    cancelTimer();
}

void PermissionsWatcher::updateTimer(bool needsPolling) {
    if (!isWatching_ || !needsPolling) {
        cancelTimer();
        return;
    }
    // A running timer keeps its schedule.
    if (!timer_) {
        timer_ = std::make_shared<PollTimer>();
        scheduleTick(timer_);
    }
}

void PermissionsWatcher::scheduleTick(const std::shared_ptr<PollTimer>& timer) {
    timer->nextTick = scheduler_.schedule(kPollingInterval, [this, weakTimer = std::weak_ptr<PollTimer>(timer)] {
        const std::shared_ptr<PollTimer> alive = weakTimer.lock();
        if (!alive) {
            return;
        }
        // The next tick is due a full interval after this one; the refresh cancels it when nothing is
        // missing any more.
        scheduleTick(alive);
        refresh();
    });
}

void PermissionsWatcher::cancelTimer() {
    if (timer_) {
        timer_->nextTick->cancel();
        timer_.reset();
    }
}

}  // namespace orv

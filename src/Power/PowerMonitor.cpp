#include "Power/PowerMonitor.hpp"

namespace orv {

PowerMonitor::PowerMonitor(MainQueue& queue, const PowerSupplyTree& tree) : queue_(queue), tree_(tree) {}

PowerMonitor::~PowerMonitor() {
    stop();
}

void PowerMonitor::start() {
    stop();
    refresh();
    scheduleTick();
}

void PowerMonitor::stop() {
    if (tick_) {
        tick_->cancel();
        tick_ = nullptr;
    }
}

void PowerMonitor::refresh() {
    PowerSnapshot reading = tree_.read();
    if (reading != snapshot_.get()) {
        snapshot_.set(std::move(reading));
    }
}

void PowerMonitor::scheduleTick() {
    std::weak_ptr<char> alive = liveness_;
    tick_ = queue_.asyncAfter(kPollInterval, [this, alive] {
        if (alive.expired()) {
            return;
        }
        scheduleTick();
        refresh();
    });
}

}  // namespace orv

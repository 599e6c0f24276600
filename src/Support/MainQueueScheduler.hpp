#pragma once

#include "Support/MainQueue.hpp"
#include "Support/Scheduler.hpp"

namespace orv {

// The scheduler of the running program: work runs on the main queue after the delay.
class MainQueueScheduler final : public Scheduler {
public:
    explicit MainQueueScheduler(MainQueue& queue) : queue_(queue) {}

    std::shared_ptr<Cancellable> schedule(TimeInterval delay, std::function<void()> work) override;

private:
    MainQueue& queue_;
};

}  // namespace orv

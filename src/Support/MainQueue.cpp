#include "Support/MainQueue.hpp"

#include <cmath>

namespace orv {

DispatchDuration dispatchDelay(double seconds) {
    if (!(seconds > 0)) {
        return DispatchDuration::zero();
    }
    // Far-future delays saturate instead of overflowing the clock's representation.
    const double limit = std::chrono::duration<double>(DispatchDuration::max()).count() / 2;
    return std::chrono::duration_cast<DispatchDuration>(std::chrono::duration<double>(std::min(seconds, limit)));
}

std::shared_ptr<DispatchWorkItem> DispatchWorkItem::reusable(std::function<void()> work) {
    auto item = std::make_shared<DispatchWorkItem>(std::move(work));
    item->reusable_ = true;
    return item;
}

// The work is moved out while it runs, so that it may cancel its own item.
void DispatchWorkItem::perform() {
    if (isCancelled() || !work_) {
        return;
    }
    auto work = std::move(work_);
    work_ = nullptr;
    work();
    if (reusable_ && !cancelled_) {
        work_ = std::move(work);
    }
}

void MainQueue::async(std::function<void()> work) {
    asyncAfter(now(), std::make_shared<DispatchWorkItem>(std::move(work)));
}

std::shared_ptr<DispatchWorkItem> MainQueue::asyncAfter(double delaySeconds, std::function<void()> work) {
    auto item = std::make_shared<DispatchWorkItem>(std::move(work));
    asyncAfter(now() + dispatchDelay(delaySeconds), item);
    return item;
}

}  // namespace orv

#include "Platform/Qt/QtMainQueue.hpp"

#include <QMetaObject>
#include <QTimer>

#include <chrono>

namespace orv {

QtMainQueue::QtMainQueue() = default;

QtMainQueue::~QtMainQueue() {
    std::lock_guard lock(mutex_);
    for (const auto& item : pending_) {
        item->cancel();
    }
}

DispatchTime QtMainQueue::now() const { return std::chrono::steady_clock::now(); }

void QtMainQueue::asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) {
    {
        std::lock_guard lock(mutex_);
        pending_.insert(item);
    }
    // Always a queued call, even from the main thread: work never runs inside the call that submitted it,
    // and items submitted together keep their order.
    QMetaObject::invokeMethod(
        &context_, [this, deadline, item] { startOnMainThread(deadline, item); }, Qt::QueuedConnection);
}

void QtMainQueue::startOnMainThread(DispatchTime deadline, const std::shared_ptr<DispatchWorkItem>& item) {
    using namespace std::chrono;
    const auto remaining = ceil<milliseconds>(deadline - now());
    if (remaining <= milliseconds::zero()) {
        run(item);
        return;
    }
    QTimer::singleShot(remaining, Qt::PreciseTimer, &context_, [this, item] { run(item); });
}

void QtMainQueue::run(const std::shared_ptr<DispatchWorkItem>& item) {
    {
        std::lock_guard lock(mutex_);
        pending_.erase(item);
    }
    item->perform();
}

}  // namespace orv

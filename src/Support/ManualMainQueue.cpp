#include "Support/ManualMainQueue.hpp"

#include <algorithm>

namespace orv {

ManualMainQueue::~ManualMainQueue() {
    for (auto& entry : entries_) {
        entry.item->cancel();
    }
}

DispatchTime ManualMainQueue::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void ManualMainQueue::asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) {
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry{deadline, nextSequence_++, std::move(item)});
}

std::shared_ptr<DispatchWorkItem> ManualMainQueue::takeDue(DispatchTime limit) {
    std::lock_guard lock(mutex_);
    auto earliest = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.deadline != b.deadline ? a.deadline < b.deadline : a.sequence < b.sequence;
    });
    if (earliest == entries_.end() || earliest->deadline > limit) {
        return nullptr;
    }
    now_ = std::max(now_, earliest->deadline);
    auto item = std::move(earliest->item);
    entries_.erase(earliest);
    return item;
}

std::size_t ManualMainQueue::drain() { return advance(0); }

std::size_t ManualMainQueue::advance(double seconds) { return advanceTo(now() + dispatchDelay(seconds)); }

std::size_t ManualMainQueue::advanceTo(DispatchTime target) {
    std::size_t ran = 0;
    while (auto item = takeDue(target)) {
        if (!item->isCancelled()) {
            item->perform();
            ++ran;
        }
    }
    std::lock_guard lock(mutex_);
    now_ = std::max(now_, target);
    return ran;
}

std::optional<DispatchTime> ManualMainQueue::nextDeadline() const {
    std::lock_guard lock(mutex_);
    std::optional<DispatchTime> earliest;
    for (const Entry& entry : entries_) {
        if (!entry.item->isCancelled() && (!earliest || entry.deadline < *earliest)) {
            earliest = entry.deadline;
        }
    }
    return earliest;
}

std::size_t ManualMainQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return !e.item->isCancelled(); }));
}

}  // namespace orv

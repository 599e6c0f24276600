#pragma once

#include "Support/MainQueue.hpp"

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace orv {

// A main queue for tests: nothing runs until the test drains it, and its clock moves only when told.
class ManualMainQueue final : public MainQueue {
public:
    ManualMainQueue() = default;
    // Work that never ran is cancelled, which releases everything it captured.
    ~ManualMainQueue() override;
    ManualMainQueue(const ManualMainQueue&) = delete;
    ManualMainQueue& operator=(const ManualMainQueue&) = delete;

    DispatchTime now() const override;
    void asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) override;
    using MainQueue::asyncAfter;

    // Runs every item due now, including those that become due while draining. Returns how many ran.
    std::size_t drain();
    // Moves the clock forward, running items in deadline order as their deadlines pass, then drains.
    std::size_t advance(double seconds);
    // The same up to an instant; an instant already past only drains.
    std::size_t advanceTo(DispatchTime target);
    // The earliest deadline of the items waiting that are not cancelled.
    std::optional<DispatchTime> nextDeadline() const;
    // Items waiting that are not cancelled.
    std::size_t pendingCount() const;

private:
    struct Entry {
        DispatchTime deadline;
        std::uint64_t sequence;
        std::shared_ptr<DispatchWorkItem> item;
    };

    // Takes the earliest entry due at or before the limit, if any, and moves the clock to its deadline.
    std::shared_ptr<DispatchWorkItem> takeDue(DispatchTime limit);

    mutable std::mutex mutex_;
    DispatchTime now_{};
    std::uint64_t nextSequence_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace orv

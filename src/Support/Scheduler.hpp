#pragma once

#include "Support/Date.hpp"

#include <functional>
#include <memory>

namespace orv {

// The token of one piece of scheduled work, shared by the scheduler and the owner that may call it off.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
    virtual bool isCancelled() const = 0;
};

// Runs work after a delay. A negative or NaN delay counts as zero; work never runs inside schedule().
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::shared_ptr<Cancellable> schedule(TimeInterval delay, std::function<void()> work) = 0;
};

// The delay a scheduler actually waits: negative and NaN delays count as zero.
constexpr TimeInterval clampedDelay(TimeInterval delay) { return delay >= 0 ? delay : 0; }

}  // namespace orv

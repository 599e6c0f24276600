#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace orv {

// Deadlines on the main queue are instants of the monotonic dispatch clock.
using DispatchTime = std::chrono::steady_clock::time_point;
using DispatchDuration = std::chrono::steady_clock::duration;

// Seconds as a dispatch duration; negative and NaN delays count as zero.
DispatchDuration dispatchDelay(double seconds);

// A piece of main-queue work that can be called off before it runs. Used on the main thread only.
class DispatchWorkItem {
public:
    explicit DispatchWorkItem(std::function<void()> work) : work_(std::move(work)) {}

    // An item that keeps its work after it ran, to be submitted again and again, as a timer that is armed anew
    // costs nothing then; it lets go of its work only when cancelled.
    static std::shared_ptr<DispatchWorkItem> reusable(std::function<void()> work);

    // Runs the work unless cancelled, at most once per submission; an item that is not reusable lets go of it
    // afterwards.
    void perform();
    // Lets go of the work at once, so whatever it captured is released even while the item waits.
    void cancel() {
        cancelled_ = true;
        work_ = nullptr;
    }
    bool isCancelled() const { return cancelled_; }

private:
    std::function<void()> work_;
    bool cancelled_ = false;
    bool reusable_ = false;
};

// The main thread's queue, where everything of the program runs. Work never runs inside the call that
// submitted it; items with the same deadline run in submission order. Submitting is safe from any thread,
// which is how background queues hand their results back.
class MainQueue {
public:
    virtual ~MainQueue() = default;

    virtual DispatchTime now() const = 0;
    virtual void asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) = 0;

    void async(std::function<void()> work);
    std::shared_ptr<DispatchWorkItem> asyncAfter(double delaySeconds, std::function<void()> work);
};

}  // namespace orv

#pragma once

#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace orv::testing {

// A manual main queue the test can wait on, since image work answers from threads of its own.
class WaitableMainQueue final : public MainQueue {
public:
    DispatchTime now() const override { return queue_.now(); }
    void asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) override {
        queue_.asyncAfter(deadline, std::move(item));
        const std::lock_guard lock(mutex_);
        ++posted_;
        posted_changed_.notify_all();
    }

    // Runs main-queue work as it arrives until the condition holds; fails after a minute.
    template <class Condition>
    void runUntil(Condition done) {
        while (true) {
            std::size_t seen = 0;
            {
                const std::lock_guard lock(mutex_);
                seen = posted_;
            }
            queue_.drain();
            if (done()) {
                return;
            }
            std::unique_lock lock(mutex_);
            ASSERT_TRUE(posted_changed_.wait_for(lock, std::chrono::minutes(1), [&] { return posted_ != seen; }))
                << "no answer from the image work";
        }
    }

private:
    ManualMainQueue queue_;
    std::mutex mutex_;
    std::condition_variable posted_changed_;
    std::size_t posted_ = 0;
};

}  // namespace orv::testing

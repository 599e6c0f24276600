#include "Support/SerialQueue.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <exception>
#include <future>

namespace orv {

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)), worker_([this] { runWorker(); }) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SerialQueue::async(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void SerialQueue::waitForSubmittedWork() {
    std::promise<void> done;
    async([&done] { done.set_value(); });
    done.get_future().wait();
}

void SerialQueue::runWorker() {
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (work_.empty()) {
                return;
            }
            next = std::move(work_.front());
            work_.pop_front();
        }
        // An exception must not end the worker and strand the work behind it.
        try {
            next();
        } catch (const std::exception& error) {
            Log(std::string(kBundleIdentifier), "serial-queue")
                .fault("work on {} threw: {}", logPublic(label_), logPrivate(error.what()));
        } catch (...) {
            Log(std::string(kBundleIdentifier), "serial-queue").fault("work on {} threw", logPublic(label_));
        }
    }
}

}  // namespace orv

#include "Support/SerialQueue.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <exception>
#include <future>

namespace orv {
namespace {

// On Linux a nice value set for one thread applies to that thread alone. Ten steps down leaves it about a tenth
// of a processor the main thread also wants, so a save still finishes soon on a loaded machine; nineteen, the
// most, leaves it little more than what is idle.
int niceStepsOf(SerialQueue::Priority priority) {
    switch (priority) {
        case SerialQueue::Priority::inherited: return 0;
        case SerialQueue::Priority::utility: return 10;
        case SerialQueue::Priority::background: return 19;
    }
    return 0;
}

void lowerThisThreadsPriority(int steps) {
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + steps);
}

}  // namespace

SerialQueue::SerialQueue(std::string label, Priority priority)
    : label_(std::move(label)), priority_(priority), worker_([this] { runWorker(); }) {}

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
    if (const int steps = niceStepsOf(priority_); steps > 0) {
        lowerThisThreadsPriority(steps);
    }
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

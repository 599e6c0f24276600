#include "Support/SerialQueue.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"
#include "Support/ThreadScheduling.hpp"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <future>
#include <utility>

namespace orv {
namespace {

// On Linux a nice value set for one thread applies to that thread alone. Ten steps down leaves it about a tenth
// of a processor the main thread also wants, so a save still finishes soon on a loaded machine.
constexpr int kUtilityNiceSteps = 10;
// A nice value shares the processor out but does not make a thread step aside: the kernel lets a running thread
// finish its slice, a few milliseconds, before one that wakes may run. The main thread waits on the display
// server at every frame it paints, and the thread that reads the server's answer would wait out that slice. A
// slice asked for longer than the usual one (kernels from 6.12 keep one per thread; the default is at most 3 ms)
// lets a thread with the usual one take the processor as soon as it wakes. It stays short, since some of those
// kernels let a thread run its whole slice once it is picked. Older kernels ignore it.
constexpr std::uint64_t kUtilitySliceNanoseconds = 8'000'000;
constexpr int kLowestNice = 19;

// Neither the lowest nice value nor the idle class: against a machine kept busy by the user's own work they left
// a thread next to nothing, and the text in a copied picture was not read within minutes.
ThreadScheduling loweredFrom(const ThreadScheduling& maker) {
    return {std::min(maker.nice + kUtilityNiceSteps, kLowestNice), SCHED_OTHER, kUtilitySliceNanoseconds};
}

// The nice value is set on its own first: it is all a kernel that refuses the rest takes.
void lowerThisThread() {
    const ThreadScheduling lowered = loweredFrom(schedulingOfThisThread());
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lowered.nice);
    scheduleThisThread(lowered);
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

void SerialQueue::lowerForLaterWork() {
    async([] { lowerThisThread(); });
}

void SerialQueue::waitForSubmittedWork() {
    std::promise<void> done;
    async([&done] { done.set_value(); });
    done.get_future().wait();
}

void SerialQueue::runWorker() {
    if (priority_ != Priority::inherited) {
        lowerThisThread();
    }
    std::vector<std::function<void()>> taken;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (work_.empty()) {
                return;
            }
            std::swap(taken, work_);
        }
        for (std::function<void()>& next : taken) {
            run(std::exchange(next, nullptr));
        }
        taken.clear();
    }
}

// An exception must not end the worker and strand the work behind it. What the work holds goes as it ends.
void SerialQueue::run(std::function<void()> work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log(std::string(kBundleIdentifier), "serial-queue")
            .fault("work on {} threw: {}", logPublic(label_), logPrivate(error.what()));
    } catch (...) {
        Log(std::string(kBundleIdentifier), "serial-queue").fault("work on {} threw", logPublic(label_));
    }
}

}  // namespace orv

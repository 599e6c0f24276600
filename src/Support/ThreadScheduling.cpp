#include "Support/ThreadScheduling.hpp"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace orv {
namespace {

// The kernel's `struct sched_attr`, first version; its header cannot be included beside <sched.h>, and the C
// library has no wrapper for the calls that take it.
struct SchedulingAttributes {
    std::uint32_t size = sizeof(SchedulingAttributes);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtime = 0;
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};
static_assert(sizeof(SchedulingAttributes) == 48);

// Kernels from 6.12 let a thread whose slice is shorter than the running one's take the processor as soon as it
// wakes, and older ones ignore a slice asked for. Half the slice the kernel gives every thread by default is short
// enough for that, and leaves most of the slice for the work behind the wake-up, the one to two milliseconds of a
// key's frame in a panel: a thread that has used up its slice is taken off the processor at the next tick, and
// waits for a busy program's whole slice before it may end its frame.
constexpr std::uint64_t kShortestSliceNanoseconds = 100'000;

}  // namespace

ThreadScheduling schedulingOfThisThread() {
    SchedulingAttributes attributes;
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) {
        return {getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), 0, 0};
    }
    return {attributes.nice, static_cast<int>(attributes.policy), attributes.runtime};
}

bool scheduleThisThread(const ThreadScheduling& scheduling) {
    SchedulingAttributes attributes;
    attributes.policy = static_cast<std::uint32_t>(scheduling.policy);
    attributes.nice = scheduling.nice;
    attributes.runtime = scheduling.sliceNanoseconds;
    return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}

bool answerPromptlyOnThisThread() {
    ThreadScheduling scheduling = schedulingOfThisThread();
    if (scheduling.sliceNanoseconds == 0) {
        return false;
    }
    scheduling.sliceNanoseconds = std::max(kShortestSliceNanoseconds, scheduling.sliceNanoseconds / 2);
    return scheduleThisThread(scheduling);
}

}  // namespace orv

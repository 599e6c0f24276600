#include "Support/ThreadScheduling.hpp"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// A tenth of the usual slice, well above the shortest a kernel takes (0.1 ms): a key or a frame of a panel is a
// fraction of a millisecond of work. Kernels from 6.12 let a thread with a shorter slice than the running one's
// take the processor as soon as it wakes; older ones ignore it.
constexpr std::uint64_t kPromptSliceNanoseconds = 300'000;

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
    scheduling.sliceNanoseconds = kPromptSliceNanoseconds;
    return scheduleThisThread(scheduling);
}

}  // namespace orv

#pragma once

#include <cstdint>

namespace orv {

// How the kernel schedules the calling thread: its nice value, its class (SCHED_OTHER, SCHED_IDLE…) and the
// slice it runs for before a thread that wakes may take the processor (zero where the kernel keeps none per
// thread).
struct ThreadScheduling {
    int nice = 0;
    int policy = 0;
    std::uint64_t sliceNanoseconds = 0;
};

ThreadScheduling schedulingOfThisThread();
// Sets all three, the nice value aside in the idle class, which has none; false when the kernel refuses them.
bool scheduleThisThread(const ThreadScheduling& scheduling);
// Asks for half the usual slice for the calling thread and the threads it starts from now on, so that a thread that
// wakes to answer the user takes the processor from a busy one at once rather than after its slice. Its share of
// the processor stays what its nice value gives. Asked once, at start: asked again, it halves the slice again.
// False when the kernel refuses it or keeps no slice per thread.
bool answerPromptlyOnThisThread();

}  // namespace orv

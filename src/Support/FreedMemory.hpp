#pragma once

#include "Support/SerialQueue.hpp"

#include <functional>

namespace orv {

// Hands the memory freed so far back to the system, for work that runs at a lowered priority. The C library keeps
// what a thread freed for that thread's next allocations; after a one-off burst (an image decoded row by row) that
// would stay as resident memory of the process for good. Handing it back locks each of the library's heaps in
// turn, the main thread's too: a lowered thread that lost the processor while it held that lock left the main
// thread waiting for tens of milliseconds on a busy machine, for a millisecond or two of work. So it is done on a
// thread of the priority of the one that made the returner, the main thread's.
class FreedMemoryReturner {
public:
    FreedMemoryReturner() : queue_("com.orvelandis.freed-memory") {}

    // Returns at once. The memory goes back on the returner's thread, which then runs `then`.
    void returnFreedMemory(std::function<void()> then);
    // Blocks until the memory asked for so far has gone back and what followed it has run.
    void waitForSubmittedWork() { queue_.waitForSubmittedWork(); }

private:
    SerialQueue queue_;
};

}  // namespace orv

#pragma once

namespace orv {

// Hands the memory freed so far back to the system. The C library keeps what a thread freed for that thread's
// next allocations; after a one-off burst (an image decoded row by row) that would stay as resident memory
// of the process for good.
void returnFreedMemoryToSystem();

}  // namespace orv

#pragma once

#include <cstdint>

namespace orv::bench {

// How many times the process has allocated so far; a benchmark linking this counts its own allocations.
std::int64_t allocationCount();
// The same for the calling thread alone: the work a benchmark hands to threads of its own is left out.
std::int64_t threadAllocationCount();
// How many bytes the calling thread has asked for so far.
std::int64_t threadAllocatedByteCount();

}  // namespace orv::bench

#pragma once

#include <cstdint>

namespace orv::bench {

// How many times the process has allocated so far; a benchmark linking this counts its own allocations.
std::int64_t allocationCount();

}  // namespace orv::bench

#include "AllocationCount.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations{0};
thread_local std::int64_t threadAllocations = 0;
thread_local std::int64_t threadAllocatedBytes = 0;

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    threadAllocatedBytes += static_cast<std::int64_t>(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace orv::bench {

std::int64_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

std::int64_t threadAllocationCount() {
    return threadAllocations;
}

std::int64_t threadAllocatedByteCount() {
    return threadAllocatedBytes;
}

}  // namespace orv::bench

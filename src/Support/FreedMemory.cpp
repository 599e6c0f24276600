#include "Support/FreedMemory.hpp"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orv {

void FreedMemoryReturner::returnFreedMemory(std::function<void()> then) {
    queue_.async([then = std::move(then)] {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        then();
    });
}

}  // namespace orv

#include "Support/MonotonicClock.hpp"

#include <time.h>

namespace orv {

MonotonicInstant BootTimeClock::now() const {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return MonotonicInstant{std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)};
}

}  // namespace orv

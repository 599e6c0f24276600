#include "Platform/X11/X11ServerClock.hpp"

#include <algorithm>
#include <chrono>

namespace orv {

TimeInterval X11ServerClock::delaySince(unsigned long serverTime) {
    const auto stamp = static_cast<std::uint32_t>(serverTime);
    // In the server's order the step from the last stamp is short, even across the wrap.
    serverMilliseconds_ =
        serverMilliseconds_ ? *serverMilliseconds_ + static_cast<std::int32_t>(stamp - lastStamp_) : stamp;
    lastStamp_ = stamp;
    const std::int64_t ours =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    const std::int64_t lead = ours - *serverMilliseconds_;
    leastLeadMilliseconds_ = std::min(leastLeadMilliseconds_.value_or(lead), lead);
    return static_cast<TimeInterval>(lead - *leastLeadMilliseconds_) / 1000.0;
}

}  // namespace orv

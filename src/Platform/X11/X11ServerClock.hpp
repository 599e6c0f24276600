#pragma once

#include "Support/Date.hpp"

#include <cstdint>
#include <optional>

namespace orv {

// How long ago, by the program's clock, the X server did something it stamped with its own time. The server's
// clock is not ours, but both tick alike: the event read soonest after the server made it shows how far ours
// leads, and any event read later waited for the difference. Stamps must come in the server's order, as the
// events of one connection do. Main thread only.
class X11ServerClock {
public:
    // The wait of the event stamped with this server time, read now.
    TimeInterval delaySince(unsigned long serverTime);

private:
    // The server's milliseconds counted past their wrap after 49.7 days, and the least lead ours has had over them.
    std::optional<std::int64_t> serverMilliseconds_;
    std::uint32_t lastStamp_ = 0;
    std::optional<std::int64_t> leastLeadMilliseconds_;
};

}  // namespace orv

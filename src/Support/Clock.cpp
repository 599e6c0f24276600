#include "Support/Clock.hpp"

#include <chrono>

namespace orv {

Date SystemClock::now() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration<double>(system_clock::now().time_since_epoch());
    return Date::fromTimeIntervalSince1970(sinceEpoch.count());
}

}  // namespace orv

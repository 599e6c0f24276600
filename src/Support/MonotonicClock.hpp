#pragma once

#include <chrono>
#include <compare>

namespace orv {

using MonotonicDuration = std::chrono::nanoseconds;

// A point of the continuous monotonic clock, which keeps counting while the machine sleeps. Key events and
// acknowledgements are stamped with it; it is only compared and offset, never shown as a date.
struct MonotonicInstant {
    MonotonicDuration sinceBoot{0};

    friend constexpr MonotonicInstant operator+(MonotonicInstant instant, MonotonicDuration offset) {
        return MonotonicInstant{instant.sinceBoot + offset};
    }
    friend constexpr MonotonicDuration operator-(MonotonicInstant lhs, MonotonicInstant rhs) {
        return lhs.sinceBoot - rhs.sinceBoot;
    }
    friend constexpr auto operator<=>(MonotonicInstant, MonotonicInstant) = default;
};

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual MonotonicInstant now() const = 0;
};

// CLOCK_BOOTTIME: unlike steady_clock it does not stop while the machine is suspended.
class BootTimeClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override;
};

class FakeMonotonicClock final : public MonotonicClock {
public:
    explicit FakeMonotonicClock(MonotonicInstant current = {}) : current(current) {}

    MonotonicInstant now() const override { return current; }
    void advance(MonotonicDuration duration) { current = current + duration; }

    MonotonicInstant current;
};

}  // namespace orv

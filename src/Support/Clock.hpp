#pragma once

#include "Support/Date.hpp"

namespace orv {

// The current wall-clock time, given to whatever needs it so that tests can control it.
class ClockProtocol {
public:
    virtual ~ClockProtocol() = default;
    virtual Date now() const = 0;
};

class SystemClock final : public ClockProtocol {
public:
    Date now() const override;
};

// Reports the instant it was told to; moves only when its owner moves it.
class FakeClock final : public ClockProtocol {
public:
    explicit FakeClock(Date current) : current(current) {}

    Date now() const override { return current; }
    void advance(TimeInterval seconds) { current = current + seconds; }
    void set(Date instant) { current = instant; }

    Date current;
};

}  // namespace orv

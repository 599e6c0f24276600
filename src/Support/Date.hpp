#pragma once

#include <compare>

namespace orv {

using TimeInterval = double;  // seconds

// A wall-clock instant: seconds since 2001-01-01 00:00:00 UTC. Stored times use seconds since 1970, so the
// conversion is spelled out wherever a date leaves or enters storage.
struct Date {
    static constexpr TimeInterval kIntervalBetween1970AndReferenceDate = 978307200.0;

    TimeInterval timeIntervalSinceReferenceDate = 0;

    static constexpr Date fromTimeIntervalSince1970(TimeInterval seconds) {
        return Date{seconds - kIntervalBetween1970AndReferenceDate};
    }
    constexpr TimeInterval timeIntervalSince1970() const {
        return timeIntervalSinceReferenceDate + kIntervalBetween1970AndReferenceDate;
    }
    constexpr TimeInterval timeIntervalSince(Date other) const {
        return timeIntervalSinceReferenceDate - other.timeIntervalSinceReferenceDate;
    }

    friend constexpr Date operator+(Date date, TimeInterval seconds) {
        return Date{date.timeIntervalSinceReferenceDate + seconds};
    }
    friend constexpr Date operator-(Date date, TimeInterval seconds) {
        return Date{date.timeIntervalSinceReferenceDate - seconds};
    }
    friend constexpr TimeInterval operator-(Date lhs, Date rhs) { return lhs.timeIntervalSince(rhs); }
    friend constexpr auto operator<=>(Date, Date) = default;
};

}  // namespace orv

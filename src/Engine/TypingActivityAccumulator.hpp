#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace orv {

// Gathers typed characters and the active typing time between them, and hands them out in batches so the
// statistics store is not written on every key. A pause longer than maxActiveInterval counts only as that
// long: time away from the keyboard is not typing time.
struct TypingActivityAccumulator {
    double maxActiveInterval = 0;
    std::int64_t flushCharacterThreshold = 0;
    std::optional<double> lastEventAt;  // seconds since 2001-01-01
    std::int64_t pendingCharacters = 0;
    double pendingActiveSeconds = 0;

    // Adds a count of characters typed at `now`; returns the batch (characters, seconds) when one is due.
    std::optional<std::pair<std::int64_t, double>> record(std::int64_t characters, bool forceFlush, double now);

    bool operator==(const TypingActivityAccumulator&) const = default;
};

}  // namespace orv

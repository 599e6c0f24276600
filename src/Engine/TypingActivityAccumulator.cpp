#include "Engine/TypingActivityAccumulator.hpp"

#include <algorithm>

namespace orv {

std::optional<std::pair<std::int64_t, double>> TypingActivityAccumulator::record(std::int64_t characters,
                                                                                   bool forceFlush, double now) {
    if (characters < 1) {
        return std::nullopt;
    }
    if (lastEventAt) {
        pendingActiveSeconds += std::clamp(now - *lastEventAt, 0.0, maxActiveInterval);
    }
    lastEventAt = now;
    pendingCharacters += characters;
    const bool due = pendingCharacters >= 1 && (forceFlush || pendingCharacters >= flushCharacterThreshold);
    if (!due) {
        return std::nullopt;
    }
    return std::pair{std::exchange(pendingCharacters, 0), std::exchange(pendingActiveSeconds, 0.0)};
}

}  // namespace orv

#include "Engine/TypingActivityAccumulator.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using Batch = std::optional<std::pair<std::int64_t, double>>;

TEST(TypingActivityAccumulator, BatchesCharactersAndCapsPauses) {
    struct Step {
        std::int64_t characters;
        bool force;
        double at;
        Batch expected;
    };
    // Threshold 3 characters, pauses counted up to 5 s.
    const Step steps[] = {
        {1, false, 100.0, std::nullopt},           // first key: no interval yet
        {0, true, 101.0, std::nullopt},            // nothing typed: nothing changes, even forced
        {1, false, 102.0, std::nullopt},           // 2 s active
        {1, false, 160.0, Batch{{3, 7.0}}},        // a one-minute pause counts as 5 s; threshold reached
        {1, false, 159.0, std::nullopt},           // clock went back: counts as 0 s
        {1, true, 160.5, Batch{{2, 1.5}}},         // forced flush below the threshold
    };
    TypingActivityAccumulator accumulator{5.0, 3, std::nullopt, 0, 0.0};
    for (const Step& step : steps) {
        EXPECT_EQ(accumulator.record(step.characters, step.force, step.at), step.expected) << "at " << step.at;
    }
    EXPECT_EQ(accumulator.pendingCharacters, 0);
    EXPECT_EQ(accumulator.lastEventAt, 160.5);
}

}  // namespace
}  // namespace orv

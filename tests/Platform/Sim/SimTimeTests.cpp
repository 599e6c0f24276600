#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;

class SimTimeTest : public ::testing::Test {
protected:
    // What ran, with the milliseconds each clock had moved by then.
    struct Run {
        std::string name;
        long long wallMs;
        long long monotonicMs;

        bool operator==(const Run&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const Run& run) {
        return out << run.name << "@" << run.wallMs << "/" << run.monotonicMs;
    }

    std::function<void()> record(std::string name) {
        return [this, name] {
            runs.push_back(Run{
                name, std::llround((time.clock().now() - start) * 1000),
                std::chrono::round<std::chrono::milliseconds>(time.monotonicClock().now() - monotonicStart).count()});
        };
    }

    const Date start{5000};
    const MonotonicInstant monotonicStart{MonotonicInstant{20s}};
    SimTime time{start, monotonicStart};
    std::vector<Run> runs;
};

TEST_F(SimTimeTest, WorkOfBothQueuesRunsInDeadlineOrderWithEveryClockAtItsDeadline) {
    time.scheduler().schedule(0.3, record("scheduler 0.3"));
    time.mainQueue().asyncAfter(0.1, record("queue 0.1"));
    time.scheduler().schedule(0.2, record("scheduler 0.2"));
    time.mainQueue().asyncAfter(0.2, record("queue 0.2"));  // a tie: the main queue goes first
    time.mainQueue().asyncAfter(0.9, record("queue 0.9"));

    time.advance(0.5);
    EXPECT_EQ(runs, (std::vector<Run>{{"queue 0.1", 100, 100},
                                      {"queue 0.2", 200, 200},
                                      {"scheduler 0.2", 200, 200},
                                      {"scheduler 0.3", 300, 300}}));
    EXPECT_DOUBLE_EQ(time.clock().now() - start, 0.5);
    EXPECT_EQ(time.monotonicClock().now() - monotonicStart, 500ms);
    EXPECT_EQ(time.mainQueue().pendingCount(), 1u);
}

TEST_F(SimTimeTest, WorkThatFallsDueWhileRunningRunsInTheSameAdvance) {
    // A poll that reschedules itself, as a watcher does, and main-queue work handed on at once.
    std::function<void()> poll = [&] {
        record("poll")();
        time.scheduler().schedule(1.0, poll);
    };
    time.scheduler().schedule(1.0, poll);
    time.scheduler().schedule(0.5, [&] { time.mainQueue().async(record("handed on")); });

    time.advance(3.5);
    EXPECT_EQ(runs, (std::vector<Run>{
                        {"handed on", 500, 500}, {"poll", 1000, 1000}, {"poll", 2000, 2000}, {"poll", 3000, 3000}}));

    runs.clear();
    time.scheduler().schedule(0, record("due now"));
    time.settle();
    EXPECT_EQ(runs, (std::vector<Run>{{"due now", 3500, 3500}}));
}

TEST_F(SimTimeTest, CancelledWorkNeverRunsAndTimeNeverGoesBack) {
    time.scheduler().schedule(0.1, record("cancelled"))->cancel();
    time.mainQueue().asyncAfter(0.1, record("cancelled too"))->cancel();
    for (const double interval : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        time.advance(interval);
        EXPECT_EQ(time.clock().now(), start);
        EXPECT_EQ(time.monotonicClock().now(), monotonicStart);
    }
    time.advance(1);
    EXPECT_TRUE(runs.empty());
    EXPECT_DOUBLE_EQ(time.clock().now() - start, 1);
}

}  // namespace
}  // namespace orv

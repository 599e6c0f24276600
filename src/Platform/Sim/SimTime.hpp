#pragma once

#include "Support/Clock.hpp"
#include "Support/ManualMainQueue.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/ScriptedScheduler.hpp"

namespace orv {

// The simulated desktop's time: the wall clock, the monotonic clock, the main queue and the scheduler move
// only together, so no collaborator ever sees one clock ahead of another.
class SimTime {
public:
    explicit SimTime(Date wallClockStart = Date{1000},
                     MonotonicInstant monotonicStart = MonotonicInstant{std::chrono::seconds(100)});
    SimTime(const SimTime&) = delete;
    SimTime& operator=(const SimTime&) = delete;

    const FakeClock& clock() const { return clock_; }
    const FakeMonotonicClock& monotonicClock() const { return monotonicClock_; }
    ManualMainQueue& mainQueue() { return mainQueue_; }
    ScriptedScheduler& scheduler() { return scheduler_; }

    // Moves every clock forward by the interval. Main-queue and scheduler work runs as its deadline passes,
    // earliest first, with the clocks standing at that deadline; at equal deadlines the main queue goes
    // first. Work that falls due while running runs too. Negative and NaN intervals count as zero.
    void advance(TimeInterval seconds);
    // Runs what is due now, without moving the clocks.
    void settle() { advance(0); }

private:
    // Runs the earliest work due by the targets, moving the clocks to its deadline. False when none is due.
    bool runNextDue(Date wallTarget, DispatchTime queueTarget);
    // Moves the clocks on: the wall clock to the instant, the monotonic clock and the queue by the ticks.
    void moveClocks(Date wallInstant, DispatchDuration ticks);

    FakeClock clock_;
    FakeMonotonicClock monotonicClock_;
    ManualMainQueue mainQueue_;
    ScriptedScheduler scheduler_{clock_};
};

}  // namespace orv

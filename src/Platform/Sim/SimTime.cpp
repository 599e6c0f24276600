#include "Platform/Sim/SimTime.hpp"

#include <algorithm>
#include <limits>

namespace orv {
namespace {

TimeInterval seconds(DispatchDuration ticks) {
    return std::chrono::duration<double>(ticks).count();
}

// Rounded to the nearest tick, so that deadlines equal but for the rounding of seconds count as equal; far
// waits saturate as main-queue delays do.
DispatchDuration ticks(TimeInterval seconds) {
    constexpr TimeInterval kCentury = 100 * 365.25 * 24 * 3600;
    return seconds < kCentury ? std::chrono::round<DispatchDuration>(std::chrono::duration<double>(seconds))
                              : dispatchDelay(seconds);
}

}  // namespace

SimTime::SimTime(Date wallClockStart, MonotonicInstant monotonicStart)
    : clock_(wallClockStart), monotonicClock_(monotonicStart) {}

void SimTime::advance(TimeInterval interval) {
    const TimeInterval step = clampedDelay(interval);
    const Date wallTarget = clock_.now() + step;
    const DispatchTime queueTarget = mainQueue_.now() + dispatchDelay(step);
    while (runNextDue(wallTarget, queueTarget)) {
    }
    moveClocks(std::max(wallTarget, clock_.now()), std::max(queueTarget - mainQueue_.now(), DispatchDuration::zero()));
}

bool SimTime::runNextDue(Date wallTarget, DispatchTime queueTarget) {
    constexpr Date kNever{std::numeric_limits<TimeInterval>::infinity()};
    const DispatchTime queueDeadline = mainQueue_.nextDeadline().value_or(DispatchTime::max());
    const Date schedulerDeadline = scheduler_.nextDeadline().value_or(kNever);
    const bool queueDue = queueDeadline <= queueTarget;
    const bool schedulerDue = schedulerDeadline <= wallTarget;
    if (!queueDue && !schedulerDue) {
        return false;
    }
    // Each side is moved to its own exact deadline, so its work is due whatever the rounding between seconds
    // and ticks.
    const DispatchDuration queueWait = std::max(queueDeadline - mainQueue_.now(), DispatchDuration::zero());
    if (queueDue && (!schedulerDue || queueWait <= ticks(schedulerDeadline - clock_.now()))) {
        moveClocks(clock_.now() + seconds(queueWait), queueWait);
        return true;
    }
    const Date deadline = std::max(schedulerDeadline, clock_.now());
    moveClocks(deadline, ticks(deadline - clock_.now()));
    scheduler_.runDue(deadline);
    return true;
}

void SimTime::moveClocks(Date wallInstant, DispatchDuration ticks) {
    clock_.set(wallInstant);
    monotonicClock_.advance(ticks);
    mainQueue_.advanceTo(mainQueue_.now() + ticks);
}

}  // namespace orv

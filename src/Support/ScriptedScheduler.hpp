#pragma once

#include "Support/Clock.hpp"
#include "Support/Scheduler.hpp"

#include <optional>
#include <vector>

namespace orv {

// A scheduler that runs nothing on its own: its owner moves the clock and says up to which instant work
// is due, so a run of keystrokes, deadlines and delayed checks replays step by step.
class ScriptedScheduler final : public Scheduler {
public:
    explicit ScriptedScheduler(const ClockProtocol& clock) : clock_(clock) {}

    // The deadline is the clock's now() plus the delay; nothing runs here.
    std::shared_ptr<Cancellable> schedule(TimeInterval delay, std::function<void()> work) override;

    // Runs the entries due at the instant, earliest deadline first, ties in scheduling order. The list of
    // entries to run is fixed before the first one runs: work scheduled meanwhile waits for a later call
    // even when already due, and an entry cancelled by an earlier one in the same call still runs.
    void runDue(Date upTo);
    // Runs every entry not cancelled, in scheduling order regardless of deadline.
    void runAll();
    // Entries waiting whose token is not cancelled.
    std::size_t pendingCount() const;
    // The earliest deadline of those entries.
    std::optional<Date> nextDeadline() const;

private:
    class Token;
    struct Entry {
        Date deadline;
        std::shared_ptr<Token> token;
        std::function<void()> work;
    };

    const ClockProtocol& clock_;
    std::vector<Entry> pending_;
};

}  // namespace orv

#include "Output/TextMutationWaits.hpp"

namespace orv {

Task<PollOutcome> pollField(Scheduler& scheduler, FieldPolls polls, std::function<bool()> shows) {
    for (int poll = 0; poll < polls.count; ++poll) {
        if (co_await cancellationRequested()) {
            co_return PollOutcome::cancelled;
        }
        // A sleep cut short by cancellation still counts as waited; the next poll notices the cancellation.
        co_await sleep(scheduler, polls.interval);
        if (polls.stopsEarly && shows()) {
            co_return PollOutcome::shown;
        }
    }
    co_return PollOutcome::notShown;
}

}  // namespace orv

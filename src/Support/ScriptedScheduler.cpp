#include "Support/ScriptedScheduler.hpp"

#include <algorithm>
#include <utility>

namespace orv {

class ScriptedScheduler::Token final : public Cancellable {
public:
    void cancel() override { isCancelled_ = true; }
    bool isCancelled() const override { return isCancelled_; }

private:
    bool isCancelled_ = false;
};

std::shared_ptr<Cancellable> ScriptedScheduler::schedule(TimeInterval delay, std::function<void()> work) {
    auto token = std::make_shared<Token>();
    pending_.push_back(Entry{clock_.now() + clampedDelay(delay), token, std::move(work)});
    return token;
}

void ScriptedScheduler::runDue(Date upTo) {
    std::vector<Entry> due;
    std::vector<Entry> remaining;
    for (auto& entry : pending_) {
        if (entry.token->isCancelled()) {
            continue;
        }
        (entry.deadline <= upTo ? due : remaining).push_back(std::move(entry));
    }
    pending_ = std::move(remaining);
    std::stable_sort(due.begin(), due.end(),
                     [](const Entry& a, const Entry& b) { return a.deadline < b.deadline; });
    for (auto& entry : due) {
        entry.work();
    }
}

void ScriptedScheduler::runAll() {
    std::vector<Entry> due = std::exchange(pending_, {});
    std::erase_if(due, [](const Entry& entry) { return entry.token->isCancelled(); });
    for (auto& entry : due) {
        entry.work();
    }
}

std::size_t ScriptedScheduler::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(),
                                                  [](const Entry& e) { return !e.token->isCancelled(); }));
}

std::optional<Date> ScriptedScheduler::nextDeadline() const {
    std::optional<Date> earliest;
    for (const Entry& entry : pending_) {
        if (!entry.token->isCancelled() && (!earliest || entry.deadline < *earliest)) {
            earliest = entry.deadline;
        }
    }
    return earliest;
}

}  // namespace orv

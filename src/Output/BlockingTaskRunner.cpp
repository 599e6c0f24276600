#include "Output/BlockingTaskRunner.hpp"

#include "Support/ManualMainQueue.hpp"

#include <deque>
#include <memory>
#include <optional>

namespace orv {
namespace {

class Sleeper final : public Cancellable {
public:
    void cancel() override { cancelled_ = true; }
    bool isCancelled() const override { return cancelled_; }

private:
    bool cancelled_ = false;
};

// Holds the sleeps the operation asks for, for the runner to wait out one by one.
class SleepQueue final : public Scheduler {
public:
    struct Sleep {
        TimeInterval delay;
        std::shared_ptr<Sleeper> token;
        std::function<void()> wake;
    };

    std::shared_ptr<Cancellable> schedule(TimeInterval delay, std::function<void()> work) override {
        auto token = std::make_shared<Sleeper>();
        sleeps_.push_back({clampedDelay(delay), token, std::move(work)});
        return token;
    }

    std::optional<Sleep> next() {
        if (sleeps_.empty()) {
            return std::nullopt;
        }
        Sleep sleep = std::move(sleeps_.front());
        sleeps_.pop_front();
        return sleep;
    }

private:
    std::deque<Sleep> sleeps_;
};

Task<void> keepAnswer(Task<ReplacementConfirmation> operation, std::optional<ReplacementConfirmation>& answer) {
    answer = co_await std::move(operation);
}

}  // namespace

ReplacementConfirmation runBlocking(const std::function<Task<ReplacementConfirmation>(Scheduler&)>& operation,
                                    const BlockingWait& wait) {
    std::optional<ReplacementConfirmation> answer;
    ManualMainQueue queue;
    SleepQueue sleeps;
    const TaskHandle task = startTask(queue, keepAnswer(operation(sleeps), answer));
    queue.drain();
    while (!task.isFinished()) {
        auto sleep = sleeps.next();
        if (!sleep) {
            break;
        }
        if (!sleep->token->isCancelled()) {
            wait(sleep->delay);
            sleep->wake();
        }
        queue.drain();
    }
    return answer.value_or(ReplacementConfirmation::unavailable);
}

}  // namespace orv

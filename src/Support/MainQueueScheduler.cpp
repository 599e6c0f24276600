#include "Support/MainQueueScheduler.hpp"

namespace orv {
namespace {

// The token keeps its own flag: it reports cancel() having been called, not the work item's state.
class DispatchWorkItemCancellable final : public Cancellable {
public:
    explicit DispatchWorkItemCancellable(std::shared_ptr<DispatchWorkItem> workItem)
        : workItem_(std::move(workItem)) {}

    void cancel() override {
        isCancelled_ = true;
        workItem_->cancel();
    }
    bool isCancelled() const override { return isCancelled_; }

private:
    const std::shared_ptr<DispatchWorkItem> workItem_;
    bool isCancelled_ = false;
};

}  // namespace

std::shared_ptr<Cancellable> MainQueueScheduler::schedule(TimeInterval delay, std::function<void()> work) {
    auto item = std::make_shared<DispatchWorkItem>(std::move(work));
    queue_.asyncAfter(queue_.now() + dispatchDelay(clampedDelay(delay)), item);
    return std::make_shared<DispatchWorkItemCancellable>(std::move(item));
}

}  // namespace orv

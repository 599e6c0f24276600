#include "Support/Task.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

namespace orv {
namespace detail {

TaskRoot::TaskRoot(MainQueue& queue, CancellationToken token, std::coroutine_handle<> frame, PromiseBase& promise)
    : queue_(queue), token_(std::move(token)), frame_(frame), promise_(promise) {
    promise_.root = this;
}

TaskRoot::~TaskRoot() {
    if (frame_) {
        frame_.destroy();
    }
}

void TaskRoot::resume(std::coroutine_handle<> suspended) {
    if (!frame_) {
        return;
    }
    suspended.resume();
    if (!frame_.done()) {
        return;
    }
    if (promise_.exception) {
        try {
            std::rethrow_exception(promise_.exception);
        } catch (const std::exception& error) {
            Log(std::string(kBundleIdentifier), "task").fault("task ended with {}", logPrivate(error.what()));
        } catch (...) {
            Log(std::string(kBundleIdentifier), "task").fault("task ended with an unknown exception");
        }
    }
    frame_.destroy();
    frame_ = nullptr;
}

void TaskRoot::resumeOnMainQueue(std::coroutine_handle<> suspended) {
    queue_.async([self = shared_from_this(), suspended] { self->resume(suspended); });
}

}  // namespace detail

TaskHandle startTask(MainQueue& queue, Task<void> task, CancellationToken token) {
    auto frame = task.release();
    auto root = std::make_shared<detail::TaskRoot>(queue, std::move(token), frame, frame.promise());
    root->resumeOnMainQueue(frame);
    return TaskHandle(std::move(root));
}

bool SleepAwaiter::suspend(detail::TaskRoot& root, std::coroutine_handle<> suspended) {
    state_ = std::make_shared<State>();
    if (root.token().isCancelled()) {
        state_->cancelled = true;
        return false;
    }
    // The scheduled work and the cancel callback see the state weakly: it lives in this awaiter, inside the
    // suspended frame, and whichever of the two comes first resumes the task.
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<detail::TaskRoot> weakRoot = root.weak_from_this();
    state_->scheduled = scheduler_.schedule(seconds_, [weakState, strongRoot = root.shared_from_this(), suspended] {
        auto state = weakState.lock();
        if (!state || state->finished) {
            return;
        }
        state->finished = true;
        state->cancelRegistration.reset();
        strongRoot->resume(suspended);
    });
    state_->cancelRegistration = root.token().onCancel([weakState, weakRoot, suspended] {
        auto rootRef = weakRoot.lock();
        if (!rootRef) {
            return;
        }
        rootRef->queue().async([weakState, rootRef, suspended] {
            auto state = weakState.lock();
            if (!state || state->finished) {
                return;
            }
            state->finished = true;
            state->cancelled = true;
            state->scheduled->cancel();
            rootRef->resume(suspended);
        });
    });
    return true;
}

}  // namespace orv

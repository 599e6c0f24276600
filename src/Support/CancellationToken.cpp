#include "Support/CancellationToken.hpp"

#include <cstdint>
#include <map>
#include <mutex>

namespace orv {

struct CancellationToken::State {
    std::mutex mutex;
    bool cancelled = false;
    std::uint64_t nextId = 0;
    std::map<std::uint64_t, std::function<void()>> callbacks;
};

CancellationToken::CancellationToken() : state_(std::make_shared<State>()) {}

void CancellationToken::cancel() const {
    std::map<std::uint64_t, std::function<void()>> callbacks;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->cancelled) {
            return;
        }
        state_->cancelled = true;
        callbacks.swap(state_->callbacks);
    }
    for (auto& [id, callback] : callbacks) {
        callback();
    }
}

bool CancellationToken::isCancelled() const {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

Subscription CancellationToken::onCancel(std::function<void()> callback) const {
    std::uint64_t id = 0;
    bool alreadyCancelled = false;
    {
        std::lock_guard lock(state_->mutex);
        alreadyCancelled = state_->cancelled;
        if (!alreadyCancelled) {
            id = state_->nextId++;
            state_->callbacks.emplace(id, std::move(callback));
        }
    }
    if (alreadyCancelled) {
        callback();
        return Subscription();
    }
    std::weak_ptr<State> weakState = state_;
    return Subscription([weakState, id] {
        if (auto state = weakState.lock()) {
            std::lock_guard lock(state->mutex);
            state->callbacks.erase(id);
        }
    });
}

}  // namespace orv

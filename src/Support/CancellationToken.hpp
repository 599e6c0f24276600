#pragma once

#include "Support/Signal.hpp"

#include <functional>
#include <memory>

namespace orv {

// A shared flag that asks work to stop. Copies share the flag; cancelling is one-way and may happen on any
// thread. Callbacks registered with onCancel run once, on the cancelling thread.
class CancellationToken {
public:
    CancellationToken();

    void cancel() const;
    bool isCancelled() const;

    // Runs the callback when the token is cancelled, or at once if it already is. The registration ends
    // when the returned handle goes.
    [[nodiscard]] Subscription onCancel(std::function<void()> callback) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace orv

#pragma once

#include "Support/CancellationToken.hpp"
#include "Support/Task.hpp"

#include <coroutine>

namespace orv {

// co_await currentCancellationToken(): the token of the running task, so that work it starts on its own
// can be cancelled with it. Never suspends.
struct CurrentCancellationToken {
    CancellationToken token;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> running) noexcept {
        token = detail::rootOf(running).token();
        return false;
    }
    CancellationToken await_resume() const noexcept { return token; }
};

[[nodiscard]] inline CurrentCancellationToken currentCancellationToken() {
    return {};
}

}  // namespace orv

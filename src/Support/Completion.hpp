#pragma once

#include "Support/Task.hpp"

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace orv {

// A value that arrives later, awaited by one task: the producer keeps the Completion and calls complete();
// a task does `co_await completion.value()`, and is resumed on a later turn of its main queue. A producer
// that goes away without completing releases the waiting task, so it is freed with everything it holds.
// Main thread only.
template <class T>
class Completion {
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
        std::shared_ptr<detail::TaskRoot> root;
    };

public:
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        bool await_ready() const noexcept { return state_->value.has_value(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) {
            state_->waiter = waiting;
            state_->root = detail::rootOf(waiting).shared_from_this();
        }
        T await_resume() { return std::move(*state_->value); }

    private:
        std::shared_ptr<State> state_;
    };

    Completion() = default;
    Completion(Completion&&) noexcept = default;
    Completion& operator=(Completion&& other) noexcept {
        release();
        state_ = std::move(other.state_);
        return *this;
    }
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion() { release(); }

    Awaiter value() const { return Awaiter(state_); }

    // Only the first call counts.
    void complete(T value) {
        if (!state_ || state_->value) {
            return;
        }
        state_->value = std::move(value);
        if (auto root = std::exchange(state_->root, nullptr)) {
            root->resumeOnMainQueue(std::exchange(state_->waiter, nullptr));
        }
    }
    bool isCompleted() const { return state_ && state_->value.has_value(); }

private:
    void release() {
        if (state_) {
            state_->root.reset();
            state_->waiter = nullptr;
        }
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace orv

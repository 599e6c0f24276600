#pragma once

#include "Support/CancellationToken.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Scheduler.hpp"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Asynchronous steps of the program are coroutines returning Task<T>. A Task starts when it is awaited by
// another Task or handed to startTask(), which runs it on the main queue. Every task started together
// shares one CancellationToken; sleep() checks it before suspending and ends early when it is cancelled.
// An exception thrown by a task reaches the task that awaits it; at the outermost task it is logged and
// dropped, so it never escapes into the main queue.

namespace orv {

namespace detail {

class TaskRoot;

struct PromiseBase {
    TaskRoot* root = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            auto next = finished.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

// Owns the outermost frame of a started task; the frame, and every frame it awaits, is destroyed with it.
// Work that will resume the task holds the root strongly, so a task waiting on nothing is freed as soon
// as its handle goes, and a task whose resumption is dropped (its queue destroyed) is freed with it.
class TaskRoot : public std::enable_shared_from_this<TaskRoot> {
public:
    TaskRoot(MainQueue& queue, CancellationToken token, std::coroutine_handle<> frame, PromiseBase& promise);
    ~TaskRoot();
    TaskRoot(const TaskRoot&) = delete;
    TaskRoot& operator=(const TaskRoot&) = delete;

    MainQueue& queue() const { return queue_; }
    const CancellationToken& token() const { return token_; }
    bool isFinished() const { return !frame_; }

    // Resumes a suspended frame of this task; when the task has run to its end, its frame is freed.
    void resume(std::coroutine_handle<> suspended);
    // Resumes it on a later turn of the main queue.
    void resumeOnMainQueue(std::coroutine_handle<> suspended);

private:
    MainQueue& queue_;
    CancellationToken token_;
    std::coroutine_handle<> frame_;
    PromiseBase& promise_;
};

template <class Promise>
TaskRoot& rootOf(std::coroutine_handle<Promise> handle) {
    static_assert(std::is_base_of_v<PromiseBase, Promise>, "only a Task may await this");
    return *handle.promise().root;
}

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task;

namespace detail {

template <class T>
struct ValuePromise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
    T takeResult() {
        if (exception) {
            std::rethrow_exception(exception);
        }
        return std::move(*value);
    }
};

struct VoidPromise : PromiseBase {
    void return_void() noexcept {}
    void takeResult() {
        if (exception) {
            std::rethrow_exception(exception);
        }
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : std::conditional_t<std::is_void_v<T>, detail::VoidPromise, detail::ValuePromise<T>> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    struct Awaiter {
        Handle child;
        bool await_ready() noexcept { return false; }
        template <class Parent>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Parent> parent) noexcept {
            child.promise().root = &detail::rootOf(parent);
            child.promise().continuation = parent;
            return child;
        }
        T await_resume() { return child.promise().takeResult(); }
    };

    // Awaiting runs the task inside the awaiting one, sharing its queue and cancellation.
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // Hands the frame over to its new owner.
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }

    Handle handle_;
};

// A started task, seen from outside.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::TaskRoot> root) : root_(std::move(root)) {}

    void cancel() const {
        if (root_) {
            root_->token().cancel();
        }
    }
    bool isFinished() const { return !root_ || root_->isFinished(); }

private:
    std::shared_ptr<detail::TaskRoot> root_;
};

// Starts the task on a later turn of the main queue. The queue must outlive the task.
TaskHandle startTask(MainQueue& queue, Task<void> task, CancellationToken token = CancellationToken());

// co_await sleep(scheduler, seconds): true when the time passed, false when the task was cancelled first
// (then it returns at once, or on the next turn of the main queue when cancelled while asleep).
class SleepAwaiter {
public:
    SleepAwaiter(Scheduler& scheduler, TimeInterval seconds) : scheduler_(scheduler), seconds_(seconds) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> suspended) {
        return suspend(detail::rootOf(suspended), suspended);
    }
    bool await_resume() const noexcept { return !state_ || !state_->cancelled; }

private:
    struct State {
        bool finished = false;
        bool cancelled = false;
        std::shared_ptr<Cancellable> scheduled;
        Subscription cancelRegistration;
    };

    bool suspend(detail::TaskRoot& root, std::coroutine_handle<> suspended);

    Scheduler& scheduler_;
    TimeInterval seconds_;
    std::shared_ptr<State> state_;
};

[[nodiscard]] inline SleepAwaiter sleep(Scheduler& scheduler, TimeInterval seconds) {
    return SleepAwaiter(scheduler, seconds);
}

// co_await cancellationRequested(): whether the running task has been asked to stop. Never suspends.
struct CancellationCheck {
    bool cancelled = false;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> running) noexcept {
        cancelled = detail::rootOf(running).token().isCancelled();
        return false;
    }
    bool await_resume() const noexcept { return cancelled; }
};

[[nodiscard]] inline CancellationCheck cancellationRequested() {
    return {};
}

// co_await currentCancellationToken(): the running task's token, so that work it starts on its own can be
// cancelled with it. Never suspends.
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

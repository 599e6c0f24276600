#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

// Keeps a connection alive; the connection ends when the handle is reset or destroyed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto end = std::exchange(end_, nullptr)) {
            end();
        }
    }
    bool isActive() const { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};

// A list of callbacks called in the order they connected. Main thread only.
// Callbacks may connect, disconnect or destroy the signal while it emits: a callback that ends its
// connection during an emission is not called afterwards, one that connects is first called next time.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription connect(Callback callback) {
        auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
        state_->slots.push_back(slot);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto slot = weakSlot.lock();
            if (!slot) {
                return;
            }
            slot->connected = false;
            if (auto state = weakState.lock()) {
                std::erase(state->slots, slot);
            }
        });
    }

    void send(const Args&... args) const {
        const auto snapshot = state_->slots;
        for (const auto& slot : snapshot) {
            if (slot->connected) {
                slot->callback(args...);
            }
        }
    }

    std::size_t connectionCount() const { return state_->slots.size(); }

private:
    struct Slot {
        Callback callback;
        bool connected;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A published value: every assignment tells the subscribers the new value, which is already readable.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}

    const T& get() const { return value_; }

    void set(T value) {
        value_ = std::move(value);
        changed_.send(value_);
    }

    // Changes the value where it stands, then tells the subscribers: a large value is not copied to be changed.
    // The change must not read the value through `get()`.
    template <class Change>
    void modify(Change&& change) {
        std::forward<Change>(change)(value_);
        changed_.send(value_);
    }

    [[nodiscard]] Subscription subscribe(typename Signal<T>::Callback callback) {
        return changed_.connect(std::move(callback));
    }

private:
    T value_{};
    Signal<T> changed_;
};

}  // namespace orv

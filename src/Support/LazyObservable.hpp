#pragma once

#include "Support/Signal.hpp"

#include <functional>
#include <optional>
#include <utility>

namespace orv {

// A published value that is made only when it is needed: a change of its source marks it stale, and it is made
// again when it is read, or at once while anyone is subscribed. For values that cost more to make than their
// source costs to change. Main thread only.
template <class T>
class LazyObservable {
public:
    explicit LazyObservable(std::function<T()> make) : make_(std::move(make)) {}

    const T& get() const {
        if (!value_) {
            value_ = make_();
        }
        return *value_;
    }

    // The source changed.
    void invalidate() {
        value_.reset();
        if (changed_.connectionCount() > 0) {
            changed_.send(get());
        }
    }

    // A value made elsewhere from the source as it is now.
    void set(T value) {
        value_ = std::move(value);
        changed_.send(*value_);
    }

    [[nodiscard]] Subscription subscribe(typename Signal<T>::Callback callback) {
        return changed_.connect(std::move(callback));
    }

private:
    std::function<T()> make_;
    mutable std::optional<T> value_;
    Signal<T> changed_;
};

}  // namespace orv

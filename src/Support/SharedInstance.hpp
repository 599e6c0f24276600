#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace orv {

// The one process-wide instance of a type: made on first use, or installed by the composition root and by
// tests. Any thread may ask; several asking first still make one instance. An instance that is replaced
// stays alive until exit, or until its installer uninstalls it, so a reference taken before an install never
// dangles; it just stops being the shared one.
template <class T>
class SharedInstance {
public:
    template <class Make>
    static T& get(Make make) {
        State& state = shared();
        if (T* current = state.current.load(std::memory_order_acquire)) {
            return *current;
        }
        const std::lock_guard lock(state.mutex);
        if (T* current = state.current.load(std::memory_order_relaxed)) {
            return *current;
        }
        return keep(state, make());
    }

    static void install(std::unique_ptr<T> instance) {
        State& state = shared();
        const std::lock_guard lock(state.mutex);
        keep(state, std::move(instance));
    }

    // Ends the life of an instance installed here, for an installer whose instance refers to what it owns and goes
    // before the process ends: the instance installed before it, if any, is the shared one again. Nothing may use it
    // afterwards.
    static void uninstall(const T& instance) {
        State& state = shared();
        // Ended once the lock is let go: its destructor may ask for the shared instance.
        std::unique_ptr<T> ending;
        const std::lock_guard lock(state.mutex);
        const auto kept = std::find_if(state.instances.begin(), state.instances.end(),
                                       [&instance](const std::unique_ptr<T>& each) { return each.get() == &instance; });
        if (kept == state.instances.end()) {
            return;
        }
        ending = std::move(*kept);
        state.instances.erase(kept);
        state.current.store(state.instances.empty() ? nullptr : state.instances.back().get(),
                            std::memory_order_release);
    }

private:
    struct State {
        std::mutex mutex;
        std::atomic<T*> current = nullptr;
        // Every instance ever made, the current one last.
        std::vector<std::unique_ptr<T>> instances;
    };

    static State& shared() {
        static State state;
        return state;
    }

    static T& keep(State& state, std::unique_ptr<T> instance) {
        T& kept = *state.instances.emplace_back(std::move(instance));
        state.current.store(&kept, std::memory_order_release);
        return kept;
    }
};

// An instance installed as the shared one for the life of this object, whose end ends the instance's life: for an
// instance that refers to what its installer owns, which must not be used after the installer is gone.
template <class T>
class ScopedSharedInstance {
public:
    explicit ScopedSharedInstance(std::unique_ptr<T> instance) : instance_(*instance) {
        SharedInstance<T>::install(std::move(instance));
    }
    ~ScopedSharedInstance() { SharedInstance<T>::uninstall(instance_); }
    ScopedSharedInstance(const ScopedSharedInstance&) = delete;
    ScopedSharedInstance& operator=(const ScopedSharedInstance&) = delete;

private:
    T& instance_;
};

}  // namespace orv

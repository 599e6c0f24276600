#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace orv {

// The one process-wide instance of a type: made on first use, or installed by the composition root and by
// tests. Any thread may ask; several asking first still make one instance. An instance that is replaced
// stays alive until exit, so a reference taken before an install never dangles; it just stops being the
// shared one.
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

}  // namespace orv

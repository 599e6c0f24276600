#pragma once

#include <memory>
#include <utility>

namespace orv {

// The one process-wide instance of a store: made on first use, or replaced by the composition root and by
// tests before anything holds on to it. Main thread only.
template <class Store>
class SharedInstance {
public:
    template <class Make>
    static Store& get(Make make) {
        std::unique_ptr<Store>& store = slot();
        if (!store) {
            store = make();
        }
        return *store;
    }

    static void install(std::unique_ptr<Store> store) { slot() = std::move(store); }

private:
    static std::unique_ptr<Store>& slot() {
        static std::unique_ptr<Store> store;
        return store;
    }
};

}  // namespace orv

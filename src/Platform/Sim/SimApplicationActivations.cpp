#include "Platform/Sim/SimApplicationActivations.hpp"

#include <memory>

namespace orv {

Subscription SimApplicationActivations::observeActivations(std::function<void(const std::string&)> onActivate) {
    // Activations already queued when the subscription ends find the observer gone and do nothing.
    auto observer = std::make_shared<std::function<void(const std::string&)>>(std::move(onActivate));
    auto connection = std::make_shared<Subscription>(applications_.activated.connect(
        [&mainQueue = mainQueue_, weakObserver = std::weak_ptr(observer)](const std::string& bundleIdentifier) {
            mainQueue.async([weakObserver, bundleIdentifier] {
                if (const auto observer = weakObserver.lock()) {
                    (*observer)(bundleIdentifier);
                }
            });
        }));
    return Subscription([observer, connection] { connection->reset(); });
}

}  // namespace orv

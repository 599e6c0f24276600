#include "Platform/Sim/SimInputSources.hpp"

#include <memory>

namespace orv {

std::vector<KeyboardInputSource> SimInputSources::enabledKeyboardSources() const {
    std::vector<KeyboardInputSource> sources;
    sources.reserve(keyboard_.enabledSources.size());
    for (const SimKeyboardSource& source : keyboard_.enabledSources) {
        sources.push_back(source.description);
    }
    return sources;
}

std::optional<KeyboardInputSource> SimInputSources::selectedKeyboardSource() const {
    const SimKeyboardSource* selected = keyboard_.selectedSource();
    return selected ? std::optional(selected->description) : std::nullopt;
}

Subscription SimInputSources::observeSelectedSourceChanged(std::function<void(TimeInterval)> onChange) {
    // Notifications already queued when the subscription ends find the observer gone and do nothing.
    auto observer = std::make_shared<std::function<void(TimeInterval)>>(std::move(onChange));
    auto connection = std::make_shared<Subscription>(
        keyboard_.selectionChanged.connect([&mainQueue = mainQueue_, weakObserver = std::weak_ptr(observer)] {
            mainQueue.async([weakObserver] {
                if (const auto observer = weakObserver.lock()) {
                    (*observer)(0);
                }
            });
        }));
    return Subscription([observer, connection] { connection->reset(); });
}

}  // namespace orv

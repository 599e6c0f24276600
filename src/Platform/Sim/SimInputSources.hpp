#pragma once

#include "Platform/InputSources.hpp"
#include "Platform/Sim/SimKeyboard.hpp"
#include "Support/MainQueue.hpp"

namespace orv {

// The simulated keyboard's input sources. The change notification reaches observers on the main queue, after
// the select that caused it has returned, as the system delivers it.
class SimInputSources final : public InputSources {
public:
    SimInputSources(SimKeyboard& keyboard, MainQueue& mainQueue) : keyboard_(keyboard), mainQueue_(mainQueue) {}

    std::vector<KeyboardInputSource> enabledKeyboardSources() const override;
    std::optional<KeyboardInputSource> selectedKeyboardSource() const override;
    bool select(const std::string& identifier) override { return keyboard_.requestSelect(identifier); }
    bool selectUnlessTypedOn(const std::string& identifier) override {
        return keyboard_.requestSelect(identifier, true);
    }
    Subscription observeSelectedSourceChanged(std::function<void(TimeInterval sinceChange)> onChange) override;

private:
    SimKeyboard& keyboard_;
    MainQueue& mainQueue_;
};

}  // namespace orv

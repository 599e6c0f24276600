#pragma once

#include "Platform/InputSources.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Support/MainQueue.hpp"

#include <memory>

namespace orv {

// The keyboard's XKB groups as input sources, named by the layouts the server was given (setxkbmap); the
// selected source is the locked group. A change of the locked group, whoever made it, reaches observers on
// the main queue. Main thread only.
class X11InputSources final : public InputSources {
public:
    X11InputSources(X11Connection& connection, MainQueue& mainQueue);

    std::vector<KeyboardInputSource> enabledKeyboardSources() const override;
    std::optional<KeyboardInputSource> selectedKeyboardSource() const override;
    bool select(const std::string& identifier) override;
    Subscription observeSelectedSourceChanged(std::function<void()> onChange) override;

private:
    X11Connection& connection_;
    MainQueue& mainQueue_;
    std::shared_ptr<Signal<>> selectionChanged_ = std::make_shared<Signal<>>();
    Subscription groupChanges_;
};

}  // namespace orv

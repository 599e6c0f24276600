#pragma once

#include "Platform/InputSources.hpp"
#include "Platform/X11/X11Connection.hpp"

namespace orv {

// The keyboard's XKB groups as input sources, named by the layouts the server was given (setxkbmap); the
// selected source is the locked group. A change of the locked group, whoever made it, reaches observers as the
// connection hands out the server's report of it, in order with the keys; never inside select(). Main thread
// only.
class X11InputSources final : public InputSources {
public:
    explicit X11InputSources(X11Connection& connection);

    std::vector<KeyboardInputSource> enabledKeyboardSources() const override;
    std::optional<KeyboardInputSource> selectedKeyboardSource() const override;
    bool select(const std::string& identifier) override;
    Subscription observeSelectedSourceChanged(std::function<void()> onChange) override;

private:
    X11Connection& connection_;
    Signal<> selectionChanged_;
    Subscription groupChanges_;
};

}  // namespace orv

#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11KeymapChanges.hpp"
#include "Support/Signal.hpp"

#include <functional>

namespace orv {

// Tells the adapters of the program's connection when the core keyboard's keymap is another than before. Most
// reports of a new keyboard change nothing: every correction brings two, as the core keyboard's keys switch between
// the user's keyboard and the device the program posts through. Each is checked once here, with one request, so
// that no adapter reads the keymap again for it, and none on the way from the user's key to the correction's keys.
// Main thread only.
class X11NewKeymaps {
public:
    explicit X11NewKeymaps(X11Connection& connection);
    X11NewKeymaps(const X11NewKeymaps&) = delete;
    X11NewKeymaps& operator=(const X11NewKeymaps&) = delete;

    // Called as the connection hands out the report of a new keyboard whose keymap is new, in order with the keys.
    [[nodiscard]] Subscription observe(std::function<void()> onNewKeymap);

private:
    X11KeymapChanges changes_;
    Signal<> newKeymap_;
    Subscription reports_;
};

}  // namespace orv

#pragma once

#include "Platform/ApplicationActivations.hpp"
#include "Platform/FrontmostApplication.hpp"
#include "Platform/X11/X11ApplicationWindows.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Support/MainQueue.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace orv {

// The application of the active window, named by its WM_CLASS class, which serves as both its identifier and
// its name. Another application coming to the front is seen from the window manager's active window changing
// or from the focus moving between top-level windows; observers hear of it on the main queue, once per change of
// application. Main thread only.
class X11ActiveApplication final : public FrontmostApplication, public ApplicationActivations {
public:
    X11ActiveApplication(X11Connection& connection, MainQueue& mainQueue);

    std::optional<std::string> bundleIdentifier() const override { return frontClass(); }
    std::uint64_t changeCount() const override { return frontReadings_; }
    std::optional<std::string> localizedName() const override { return frontClass(); }
    Subscription observeActivations(std::function<void(const std::string&)> onActivate) override;
    // The process of the front window, as its _NET_WM_PID tells; 0 when it tells none or nothing is in front.
    ProcessId processIdentifier() const { return front_ ? front_->processIdentifier : 0; }
    // The front window, the one that names the application; 0 when nothing is in front.
    X11Window frontWindow() const { return front_ ? front_->window : 0; }

private:
    void watchFocusOf(std::span<const unsigned long> windows);
    std::optional<std::string> frontClass() const;
    void checkForActivation();
    void readFront();

    X11Connection& connection_;
    MainQueue& mainQueue_;
    unsigned long activeWindowAtom_;
    // Kept from the events that can change it: asked for on every key, it would cost a walk of the windows.
    std::optional<X11ApplicationWindow> front_;
    // Moves at every reading of front_, which is read only when the windows may have changed.
    std::uint64_t frontReadings_ = 0;
    // The application last reported, or in front at the start; the focus leaving every window forgets nothing.
    std::optional<std::string> lastIdentifier_;
    std::shared_ptr<Signal<std::string>> activated_ = std::make_shared<Signal<std::string>>();
    Subscription propertyChanges_;
    Subscription windowCreations_;
    Subscription windowReparentings_;
    Subscription focusArrivals_;
    Subscription focusDepartures_;
};

}  // namespace orv

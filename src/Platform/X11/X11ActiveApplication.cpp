#include "Platform/X11/X11ActiveApplication.hpp"

#include "Platform/X11/X11ApplicationWindows.hpp"
#include "Platform/X11/X11ErrorTrap.hpp"
#include "Platform/X11/X11Properties.hpp"

#include <X11/Xlib.h>

namespace orv {

X11ActiveApplication::X11ActiveApplication(X11Connection& connection, MainQueue& mainQueue)
    : connection_(connection),
      mainQueue_(mainQueue),
      activeWindowAtom_(XInternAtom(connection.display(), "_NET_ACTIVE_WINDOW", False)) {
    Display* display = connection_.display();
    propertyChanges_ = connection_.onEvent(PropertyNotify, [this](XEvent& event) {
        if (event.xproperty.window == connection_.root() && event.xproperty.atom == activeWindowAtom_) {
            checkForActivation();
        }
    });
    // The root hears nothing when the focus moves from one of its children to another, so each top-level
    // window is watched, including those created later; a new one may have taken the focus before it was.
    windowCreations_ = connection_.onEvent(CreateNotify, [this](XEvent& event) {
        if (event.xcreatewindow.parent == connection_.root()) {
            const unsigned long created[] = {event.xcreatewindow.window};
            watchFocusOf(created);
            checkForActivation();
        }
    });
    // A window manager that exits hands its windows back to the root, where they are top-level windows of their own.
    windowReparentings_ = connection_.onEvent(ReparentNotify, [this](XEvent& event) {
        if (event.xreparent.parent == connection_.root()) {
            const unsigned long handedBack[] = {event.xreparent.window};
            watchFocusOf(handedBack);
            checkForActivation();
        }
    });
    focusArrivals_ = connection_.onEvent(FocusIn, [this](XEvent&) { checkForActivation(); });
    // The focus moving to no window or into a child window brings no FocusIn to a watched window.
    focusDepartures_ = connection_.onEvent(FocusOut, [this](XEvent&) { checkForActivation(); });
    x11AddEventMask(display, connection_.root(), PropertyChangeMask | SubstructureNotifyMask | FocusChangeMask);
    watchFocusOf(x11TopLevelWindows(connection_));
    readFront();
    lastIdentifier_ = frontClass();
}

std::optional<std::string> X11ActiveApplication::frontClass() const {
    return front_ ? std::optional(front_->applicationClass) : std::nullopt;
}

Subscription X11ActiveApplication::observeActivations(std::function<void(const std::string&)> onActivate) {
    return activated_->connect(std::move(onActivate));
}

void X11ActiveApplication::watchFocusOf(std::span<const unsigned long> windows) {
    X11ErrorTrap trap(connection_.display());
    for (const unsigned long window : windows) {
        XSelectInput(connection_.display(), window, FocusChangeMask);
    }
}

void X11ActiveApplication::readFront() {
    front_ = x11ActiveApplicationWindow(connection_);
    ++frontReadings_;
}

void X11ActiveApplication::checkForActivation() {
    readFront();
    const std::optional<std::string> identifier = frontClass();
    if (!identifier || identifier == lastIdentifier_) {
        return;
    }
    lastIdentifier_ = identifier;
    mainQueue_.async([weakSignal = std::weak_ptr(activated_), identifier = *identifier] {
        if (const auto signal = weakSignal.lock()) {
            signal->send(identifier);
        }
    });
}

}  // namespace orv

#include "Platform/X11/X11SecureEventInput.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <utility>

namespace orv {
namespace {

using namespace std::chrono_literals;

// A grab seen lasts a while (the prompt is still open); a free keyboard may be taken by a prompt at any key, so
// that answer is trusted only briefly.
constexpr MonotonicDuration kGrabbedLifetime = 500ms;
constexpr MonotonicDuration kFreeLifetime = 30ms;

const Log& secureInputLog() {
    static const Log log(std::string(kBundleIdentifier), "secure-input");
    return log;
}

}  // namespace

X11SecureEventInput::X11SecureEventInput(const X11Connection& connection, const MonotonicClock& clock,
                                         OwnPopupShows ownPopupShows)
    : probe_(XOpenDisplay(DisplayString(connection.display()))),
      clock_(clock),
      ownPopupShows_(std::move(ownPopupShows)) {
    if (probe_ == nullptr) {
        secureInputLog().error("no connection of its own for the keyboard grab probe; secure input reads as off");
        return;
    }
    // Never mapped: a grab on it can only be refused.
    XSetWindowAttributes attributes{};
    hiddenWindow_ = XCreateWindow(probe_, DefaultRootWindow(probe_), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                  0, &attributes);
}

X11SecureEventInput::~X11SecureEventInput() {
    if (probe_ != nullptr) {
        XCloseDisplay(probe_);
    }
}

bool X11SecureEventInput::isEnabled() const {
    if (ownPopupShows_ && ownPopupShows_()) {
        // Its grab would be read, and kept as an answer past the popup's closing.
        answer_.reset();
        return false;
    }
    const MonotonicInstant now = clock_.now();
    if (answer_ && now - answer_->at < (answer_->grabbed ? kGrabbedLifetime : kFreeLifetime)) {
        return answer_->grabbed;
    }
    answer_ = Answer{keyboardGrabbedByOthers(), now};
    return answer_->grabbed;
}

bool X11SecureEventInput::keyboardGrabbedByOthers() const {
    if (probe_ == nullptr) {
        return false;
    }
    const int result = XGrabKeyboard(probe_, hiddenWindow_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    return result == AlreadyGrabbed || result == GrabFrozen;
}

}  // namespace orv

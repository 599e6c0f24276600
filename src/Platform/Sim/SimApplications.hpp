#pragma once

#include "Support/Date.hpp"
#include "Support/Signal.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// A text field; the caret stays at the end of what it holds.
struct SimTextField {
    std::string text;
    bool secure = false;  // a password field
};

struct SimApplication {
    std::string bundleIdentifier;
    // The field that has the keyboard focus inside this application, if any.
    std::optional<SimTextField> focusedField;
    bool focusedWindowFullScreen = false;
    // How long the application takes to answer an Accessibility request; a request whose time-out is
    // shorter gets no answer.
    TimeInterval accessibilityResponseTime = 0;
};

// The running applications and which of them is in front.
struct SimApplications {
    std::vector<SimApplication> running;
    std::optional<std::string> frontmostBundleIdentifier;
    // Whether some application holds secure keyboard input.
    bool secureEventInput = false;
    // Sent at once with the bundle identifier whenever another application comes to the front.
    Signal<std::string> activated;

    // Starts the application, or finds it running, and brings it to the front.
    SimApplication& activate(const std::string& bundleIdentifier);
    SimApplication* frontmost();
    // The focused field of the frontmost application: where typing goes.
    SimTextField* focusedField();
};

}  // namespace orv

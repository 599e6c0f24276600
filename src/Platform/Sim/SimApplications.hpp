#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv {

// A text field; the caret stays at the end of what it holds.
struct SimTextField {
    std::string text;
};

struct SimApplication {
    std::string bundleIdentifier;
    // The field that has the keyboard focus inside this application, if any.
    std::optional<SimTextField> focusedField;
};

// The running applications and which of them is in front.
struct SimApplications {
    std::vector<SimApplication> running;
    std::optional<std::string> frontmostBundleIdentifier;

    // Starts the application, or finds it running, and brings it to the front.
    SimApplication& activate(const std::string& bundleIdentifier);
    SimApplication* frontmost();
    // The focused field of the frontmost application: where typing goes.
    SimTextField* focusedField();
};

}  // namespace orv

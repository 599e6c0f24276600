#pragma once

#include "Platform/KeyEventPosting.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Platform/Sim/SimMenu.hpp"
#include "Platform/Sim/SimTextField.hpp"
#include "Support/Date.hpp"
#include "Support/Signal.hpp"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct SimApplication {
    std::string bundleIdentifier;
    // Empty for an application that has no name of its own.
    std::string localizedName;
    ProcessId processIdentifier = 0;
    // False for a background agent or a menu-bar extra: no Dock icon, never the target of a paste.
    bool regularActivationPolicy = true;
    // The field that has the keyboard focus inside this application, if any.
    std::optional<SimTextField> focusedField;
    // Fields that had the focus before: still there, and still answering Accessibility.
    std::vector<SimTextField> otherFields;
    bool focusedWindowFullScreen = false;
    // None when the menu bar cannot be read.
    std::optional<SimMenuItem> menuBar = SimMenuItem::menuBar();
    // How long the application takes to answer an Accessibility request; a request whose time-out is
    // shorter gets no answer.
    TimeInterval accessibilityResponseTime = 0;
    // How long posted keys take to reach the focused field; they arrive in the order they were posted.
    TimeInterval keyDelay = 0;
    bool ignoresPaste = false;
    bool ignoresCopy = false;
    // Where its bundle lies; none for a process without one.
    std::optional<std::filesystem::path> bundlePath;
    bool hidden = false;
    // True makes every activation request fail.
    bool refusesActivation = false;
    // Posted keys that wait for the key delay, oldest first.
    std::deque<PostedKeyEvent> pendingKeys;

    // The focus goes to another field of the application; the one that had it stays as it was.
    SimTextField& moveFocus(SimTextField next = {});
    // The focus goes back to a field the application had before; false when it has no such field.
    bool refocus(std::uint64_t identity);
    // The field with that identity, focused or not.
    SimTextField* field(std::uint64_t identity);
};

// The running applications and which of them is in front.
struct SimApplications {
    std::vector<SimApplication> running;
    // Given to the next application that starts.
    ProcessId nextProcessIdentifier = 501;
    // Whether some application holds secure keyboard input.
    bool secureEventInput = false;
    // Sent at once with the bundle identifier whenever another application comes to the front.
    Signal<std::string> activated;

    // Starts the application, or finds it running, and brings it to the front.
    SimApplication& activate(const std::string& bundleIdentifier);
    // Nothing in front any more, as when the front application ends; no one is told.
    void clearFrontmost();
    const std::optional<std::string>& frontmostBundleIdentifier() const { return frontmostBundleIdentifier_; }
    // Moves whenever another application, or none, comes to the front.
    std::uint64_t frontmostChangeCount() const { return frontmostChanges_; }
    SimApplication* find(const std::string& bundleIdentifier);
    SimApplication* frontmost();
    const SimApplication* frontmost() const;
    // The focused field of the frontmost application: where typing goes.
    SimTextField* focusedField();

private:
    std::optional<std::string> frontmostBundleIdentifier_;
    std::uint64_t frontmostChanges_ = 0;
};

}  // namespace orv

#pragma once

#include "Clipboard/PasteTargetApplications.hpp"
#include "Platform/Sim/SimApplications.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace orv {

inline RunningApplication runningApplication(const SimApplication& application) {
    return {application.processIdentifier, application.bundleIdentifier, application.regularActivationPolicy};
}

// The simulated desktop's applications as paste targets. The Accessibility focus is the frontmost application's
// unless a test puts it elsewhere or makes it unreadable.
class SimPasteTargets final : public PasteTargetApplications {
public:
    explicit SimPasteTargets(SimApplications& applications) : applications_(applications) {}

    bool accessibilityReadable = true;
    std::optional<std::string> accessibilityFocus;

    std::optional<RunningApplication> frontmostApplication() const override {
        const SimApplication* application = applications_.frontmost();
        return application ? std::optional(runningApplication(*application)) : std::nullopt;
    }
    std::optional<RunningApplication> accessibilityFocusedApplication() const override {
        if (!accessibilityReadable) {
            return std::nullopt;
        }
        if (!accessibilityFocus) {
            return frontmostApplication();
        }
        const SimApplication* application = applications_.find(*accessibilityFocus);
        return application ? std::optional(runningApplication(*application)) : std::nullopt;
    }
    bool isTerminated(const RunningApplication& application) const override {
        return std::ranges::none_of(applications_.running, [&](const SimApplication& running) {
            return running.processIdentifier == application.processIdentifier;
        });
    }

private:
    SimApplications& applications_;
};

// Brings the simulated application to the front, as the system's activation does; false when it is gone.
inline bool activateSimApplication(SimApplications& applications, const RunningApplication& target) {
    const auto found =
        std::ranges::find(applications.running, target.processIdentifier, &SimApplication::processIdentifier);
    if (found == applications.running.end()) {
        return false;
    }
    applications.activate(found->bundleIdentifier);
    return true;
}

}  // namespace orv

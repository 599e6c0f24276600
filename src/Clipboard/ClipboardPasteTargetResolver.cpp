#include "Clipboard/ClipboardPasteTargetResolver.hpp"

namespace orv {

std::optional<RunningApplication> ClipboardPasteTargetResolver::resolveTarget() {
    const std::optional<RunningApplication> candidates[] = {
        applications_.accessibilityFocusedApplication(),
        applications_.frontmostApplication(),
        lastExternalApplication_,
    };
    for (const std::optional<RunningApplication>& candidate : candidates) {
        if (isEligibleTarget(candidate)) {
            lastExternalApplication_ = candidate;
            return candidate;
        }
    }
    return std::nullopt;
}

bool ClipboardPasteTargetResolver::isEligibleTarget(const std::optional<RunningApplication>& application) const {
    return application && !applications_.isTerminated(*application) &&
           application->processIdentifier != ownProcess_.processIdentifier() &&
           application->bundleIdentifier != ownProcess_.bundleIdentifier() && application->hasRegularActivationPolicy;
}

void ClipboardPasteTargetResolver::remember(const RunningApplication& application) {
    if (isEligibleTarget(application)) {
        lastExternalApplication_ = application;
    }
}

}  // namespace orv

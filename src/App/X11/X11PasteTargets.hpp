#pragma once

#include "Clipboard/PasteTargetApplications.hpp"
#include "Platform/X11/X11Connection.hpp"

namespace orv {

// The applications of the X session as places to paste a copy back into: an application is its windows'
// WM_CLASS class with the process they name, and one without a window left has ended. X has no accessibility
// focus apart from the input focus, so that answer is always none. Main thread only.
class X11PasteTargets final : public PasteTargetApplications {
public:
    // The connection outlives the targets.
    explicit X11PasteTargets(X11Connection& connection) : connection_(connection) {}

    std::optional<RunningApplication> frontmostApplication() const override;
    std::optional<RunningApplication> accessibilityFocusedApplication() const override { return std::nullopt; }
    bool isTerminated(const RunningApplication& application) const override;

    // Brings the application's topmost window to the front; false when it has none left.
    bool activate(const RunningApplication& application);

private:
    X11Connection& connection_;
};

}  // namespace orv

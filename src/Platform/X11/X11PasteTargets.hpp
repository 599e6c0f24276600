#pragma once

#include "Clipboard/PasteTargetApplications.hpp"
#include "Platform/X11/X11Connection.hpp"

namespace orv {

// The applications with windows as places to paste into. An application is its WM_CLASS class with the
// process its window names; one without windows left counts as terminated. There is no accessibility focus
// to read on X11. Main thread only.
class X11PasteTargets final : public PasteTargetApplications {
public:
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

#pragma once

#include "Clipboard/RunningApplication.hpp"

#include <optional>

namespace orv {

// The running applications as the choice of a paste target needs them. Main thread only.
class PasteTargetApplications : public FrontmostAppProviding {
public:
    // The application that owns the Accessibility focus; none when that cannot be read.
    virtual std::optional<RunningApplication> accessibilityFocusedApplication() const = 0;
    virtual bool isTerminated(const RunningApplication& application) const = 0;
};

}  // namespace orv

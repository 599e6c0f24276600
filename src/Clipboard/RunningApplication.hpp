#pragma once

#include "Platform/ProcessLauncher.hpp"

#include <optional>
#include <string>

namespace orv {

// A running application as a paste target: its process, its bundle, and whether it is an ordinary
// application with windows and a menu bar (not a background agent or a menu-bar extra).
struct RunningApplication {
    ProcessId processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
    bool hasRegularActivationPolicy = true;

    bool operator==(const RunningApplication&) const = default;
};

// Which application is in front. Main thread only.
class FrontmostAppProviding {
public:
    virtual ~FrontmostAppProviding() = default;

    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
};

}  // namespace orv

#pragma once

#include "Platform/ProcessLauncher.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// One running application as the workspace lists it.
struct WorkspaceApplication {
    ProcessId processIdentifier = 0;
    std::optional<std::string> bundleIdentifier{};
    // Where its bundle lies; none for a process without one.
    std::optional<std::filesystem::path> bundlePath{};
    // None when it has no name of its own.
    std::optional<std::string> localizedName{};
    // False for agents and background processes: no Dock tile, no menu bar.
    bool hasRegularActivationPolicy = true;
    bool isHidden = false;

    bool operator==(const WorkspaceApplication&) const = default;
};

// The running applications and the requests the Dock makes of them. Requests are asks: an application may take
// its time, or refuse. Main thread only.
class RunningApplications {
public:
    virtual ~RunningApplications() = default;

    // In the workspace's order; an application that has terminated is not listed.
    virtual std::vector<WorkspaceApplication> runningApplications() const = 0;
    // None once the process has terminated.
    virtual std::optional<WorkspaceApplication> application(ProcessId process) const = 0;

    virtual void hide(ProcessId process) = 0;
    virtual void unhide(ProcessId process) = 0;
    virtual void terminate(ProcessId process) = 0;
    virtual void forceTerminate(ProcessId process) = 0;
    // Brings every window of the application forward, whatever else is in front; false when it would not come.
    virtual bool activate(ProcessId process) = 0;
};

}  // namespace orv

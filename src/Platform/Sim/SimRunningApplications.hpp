#pragma once

#include "Platform/RunningApplications.hpp"

#include <string>
#include <vector>

namespace orv {

struct SimDesktop;

// The simulated applications as the workspace lists them. Terminating one ends it at once; the Dock, so ended, is
// started again by the system. Records every request, in order: "hide 502", "terminate 503", ...
class SimRunningApplications final : public RunningApplications {
public:
    explicit SimRunningApplications(SimDesktop& desktop) : desktop_(desktop) {}

    std::vector<WorkspaceApplication> runningApplications() const override;
    std::optional<WorkspaceApplication> application(ProcessId process) const override;
    void hide(ProcessId process) override;
    void unhide(ProcessId process) override;
    void terminate(ProcessId process) override;
    void forceTerminate(ProcessId process) override;
    bool activate(ProcessId process) override;

    const std::vector<std::string>& requests() const { return requests_; }

private:
    void end(ProcessId process);

    SimDesktop& desktop_;
    std::vector<std::string> requests_;
};

}  // namespace orv

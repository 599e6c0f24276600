#include "DockMirror/DockRunningApps.hpp"

namespace orv {

std::vector<RunningAppInfo> regularRunningApps(const RunningApplications& applications) {
    std::vector<RunningAppInfo> regular;
    for (WorkspaceApplication& application : applications.runningApplications()) {
        if (!application.hasRegularActivationPolicy) {
            continue;
        }
        std::string name = application.localizedName.value_or(application.bundleIdentifier.value_or(""));
        regular.push_back(RunningAppInfo{std::move(application.bundleIdentifier), std::move(application.bundlePath),
                                         std::move(name), application.processIdentifier});
    }
    return regular;
}

}  // namespace orv

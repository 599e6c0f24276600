#include "Platform/Sim/SimRunningApplications.hpp"

#include "Platform/Sim/SimDesktop.hpp"

#include <algorithm>

namespace orv {
namespace {

WorkspaceApplication described(const SimApplication& application) {
    return WorkspaceApplication{
        .processIdentifier = application.processIdentifier,
        .bundleIdentifier =
            application.bundleIdentifier.empty() ? std::nullopt : std::optional(application.bundleIdentifier),
        .bundlePath = application.bundlePath,
        .localizedName = application.localizedName.empty() ? std::nullopt : std::optional(application.localizedName),
        .hasRegularActivationPolicy = application.regularActivationPolicy,
        .isHidden = application.hidden,
    };
}

SimApplication* withProcess(SimApplications& applications, ProcessId process) {
    const auto found = std::ranges::find(applications.running, process, &SimApplication::processIdentifier);
    return found == applications.running.end() ? nullptr : &*found;
}

}  // namespace

std::vector<WorkspaceApplication> SimRunningApplications::runningApplications() const {
    std::vector<WorkspaceApplication> listed;
    listed.reserve(desktop_.applications.running.size());
    for (const SimApplication& application : desktop_.applications.running) {
        listed.push_back(described(application));
    }
    return listed;
}

std::optional<WorkspaceApplication> SimRunningApplications::application(ProcessId process) const {
    const SimApplication* application = withProcess(desktop_.applications, process);
    return application == nullptr ? std::nullopt : std::optional(described(*application));
}

void SimRunningApplications::hide(ProcessId process) {
    requests_.push_back("hide " + std::to_string(process));
    if (SimApplication* application = withProcess(desktop_.applications, process)) {
        application->hidden = true;
    }
}

void SimRunningApplications::unhide(ProcessId process) {
    requests_.push_back("unhide " + std::to_string(process));
    if (SimApplication* application = withProcess(desktop_.applications, process)) {
        application->hidden = false;
    }
}

void SimRunningApplications::terminate(ProcessId process) {
    requests_.push_back("terminate " + std::to_string(process));
    end(process);
}

void SimRunningApplications::forceTerminate(ProcessId process) {
    requests_.push_back("forceTerminate " + std::to_string(process));
    end(process);
}

bool SimRunningApplications::activate(ProcessId process) {
    requests_.push_back("activate " + std::to_string(process));
    SimApplication* application = withProcess(desktop_.applications, process);
    if (application == nullptr || application->refusesActivation) {
        return false;
    }
    application->hidden = false;
    desktop_.applications.activate(application->bundleIdentifier);
    return true;
}

void SimRunningApplications::end(ProcessId process) {
    SimApplications& applications = desktop_.applications;
    const auto found = std::ranges::find(applications.running, process, &SimApplication::processIdentifier);
    if (found == applications.running.end()) {
        return;
    }
    const bool wasDock = found->bundleIdentifier == SimDock::kBundleIdentifier;
    if (applications.frontmostBundleIdentifier() == found->bundleIdentifier) {
        applications.clearFrontmost();
    }
    applications.running.erase(found);
    if (wasDock) {
        desktop_.dock.events.push_back("terminated " + std::to_string(process));
        desktop_.dock.launch(applications);
    }
}

}  // namespace orv

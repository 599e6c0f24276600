#include "Platform/Sim/SimApplications.hpp"

#include <algorithm>

namespace orv {

SimApplication& SimApplications::activate(const std::string& bundleIdentifier) {
    frontmostBundleIdentifier = bundleIdentifier;
    if (SimApplication* running = frontmost()) {
        return *running;
    }
    SimApplication& started = this->running.emplace_back();
    started.bundleIdentifier = bundleIdentifier;
    return started;
}

SimApplication* SimApplications::frontmost() {
    const auto found = std::find_if(running.begin(), running.end(), [this](const SimApplication& application) {
        return application.bundleIdentifier == frontmostBundleIdentifier;
    });
    return found == running.end() ? nullptr : &*found;
}

SimTextField* SimApplications::focusedField() {
    SimApplication* application = frontmost();
    return application && application->focusedField ? &*application->focusedField : nullptr;
}

}  // namespace orv

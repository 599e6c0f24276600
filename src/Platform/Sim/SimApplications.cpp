#include "Platform/Sim/SimApplications.hpp"

#include <algorithm>

namespace orv {

SimApplication& SimApplications::activate(const std::string& bundleIdentifier) {
    frontmostBundleIdentifier = bundleIdentifier;
    if (SimApplication* running = frontmost()) {
        return *running;
    }
    return this->running.emplace_back(SimApplication{bundleIdentifier, std::nullopt});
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

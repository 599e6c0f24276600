#include "Platform/Sim/SimApplications.hpp"

#include <algorithm>

namespace orv {

SimApplication& SimApplications::activate(const std::string& bundleIdentifier) {
    const bool cameToTheFront = frontmostBundleIdentifier != bundleIdentifier;
    frontmostBundleIdentifier = bundleIdentifier;
    SimApplication* application = frontmost();
    if (application == nullptr) {
        application = &running.emplace_back();
        application->bundleIdentifier = bundleIdentifier;
    }
    if (cameToTheFront) {
        activated.send(bundleIdentifier);
    }
    return *application;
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

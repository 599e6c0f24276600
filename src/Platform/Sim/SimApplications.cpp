#include "Platform/Sim/SimApplications.hpp"

#include <algorithm>

namespace orv {

SimTextField& SimApplication::moveFocus(SimTextField next) {
    if (focusedField) {
        otherFields.push_back(std::move(*focusedField));
    }
    return focusedField.emplace(std::move(next));
}

bool SimApplication::refocus(std::uint64_t identity) {
    if (focusedField && focusedField->identity == identity) {
        return true;
    }
    const auto found = std::ranges::find(otherFields, identity, &SimTextField::identity);
    if (found == otherFields.end()) {
        return false;
    }
    SimTextField field = std::move(*found);
    otherFields.erase(found);
    moveFocus(std::move(field));
    return true;
}

SimTextField* SimApplication::field(std::uint64_t identity) {
    if (focusedField && focusedField->identity == identity) {
        return &*focusedField;
    }
    const auto found = std::ranges::find(otherFields, identity, &SimTextField::identity);
    return found == otherFields.end() ? nullptr : &*found;
}

SimApplication& SimApplications::activate(const std::string& bundleIdentifier) {
    const bool cameToTheFront = frontmostBundleIdentifier_ != bundleIdentifier;
    if (cameToTheFront) {
        frontmostBundleIdentifier_ = bundleIdentifier;
        ++frontmostChanges_;
    }
    SimApplication* application = frontmost();
    if (application == nullptr) {
        application = &running.emplace_back();
        application->bundleIdentifier = bundleIdentifier;
        application->processIdentifier = nextProcessIdentifier++;
    }
    if (cameToTheFront) {
        activated.send(bundleIdentifier);
    }
    return *application;
}

void SimApplications::clearFrontmost() {
    if (frontmostBundleIdentifier_) {
        frontmostBundleIdentifier_.reset();
        ++frontmostChanges_;
    }
}

SimApplication* SimApplications::find(const std::string& bundleIdentifier) {
    const auto found = std::ranges::find(running, bundleIdentifier, &SimApplication::bundleIdentifier);
    return found == running.end() ? nullptr : &*found;
}

SimApplication* SimApplications::frontmost() {
    return frontmostBundleIdentifier_ ? find(*frontmostBundleIdentifier_) : nullptr;
}

const SimApplication* SimApplications::frontmost() const {
    if (!frontmostBundleIdentifier_) {
        return nullptr;
    }
    const auto found = std::ranges::find(running, *frontmostBundleIdentifier_, &SimApplication::bundleIdentifier);
    return found == running.end() ? nullptr : &*found;
}

SimTextField* SimApplications::focusedField() {
    SimApplication* application = frontmost();
    return application && application->focusedField ? &*application->focusedField : nullptr;
}

}  // namespace orv

#include "Input/AppLayoutDefaultsCoordinator.hpp"

#include <map>

namespace orv {

void AppLayoutDefaultsCoordinator::start() {
    activationObserver_ = collaborators_.activations.observeActivations(
        [this](const std::string& bundleID) { handleAppActivation(bundleID); });
}

void AppLayoutDefaultsCoordinator::handleAppActivation(const std::string& bundleID) {
    if (!collaborators_.settings.isEnabled() || collaborators_.appRules.isDisabledApplication(bundleID)) {
        return;
    }
    const std::map<std::string, SuggestedLayout> layouts = collaborators_.layoutDefaults.load();
    if (const auto stored = layouts.find(bundleID); stored != layouts.end()) {
        select(stored->second);
    }
}

void AppLayoutDefaultsCoordinator::applySuggestion(const std::string& bundleID, SuggestedLayout layout) {
    std::map<std::string, SuggestedLayout> layouts = collaborators_.layoutDefaults.load();
    layouts[bundleID] = layout;
    collaborators_.layoutDefaults.save(layouts);
    collaborators_.correctionStats.markAppLayoutSuggestionAccepted(bundleID);
    if (collaborators_.appRules.frontmostBundleID() == bundleID) {
        select(layout);
    }
    tellDelegate();
}

void AppLayoutDefaultsCoordinator::dismissSuggestion(const std::string& bundleID) {
    collaborators_.correctionStats.dismissAppLayoutSuggestion(bundleID);
    tellDelegate();
}

void AppLayoutDefaultsCoordinator::select(SuggestedLayout layout) {
    // The direction whose conversion produces text of that layout.
    collaborators_.inputSources.select(layout == SuggestedLayout::english ? LayoutDirection::ruToEn
                                                                          : LayoutDirection::enToRu);
}

void AppLayoutDefaultsCoordinator::tellDelegate() {
    if (delegate_ != nullptr) {
        delegate_->appLayoutDefaultsDidChange(*this);
    }
}

}  // namespace orv

#include "Platform/Sim/SimPrivacyPermissions.hpp"

namespace orv {

AccessibilityReadResult SimPrivacyPermissions::readSystemWideRole() {
    if (roleReadOverride_) {
        return *roleReadOverride_;
    }
    return accessibility_ == PrivacyAccess::granted ? AccessibilityReadResult::success
                                                    : AccessibilityReadResult::apiDisabled;
}

bool SimPrivacyPermissions::isProcessTrusted(bool prompt) {
    if (accessibility_ == PrivacyAccess::granted) {
        return true;
    }
    if (prompt) {
        // The prompt lists the program in the pane, switched off, until the user turns it on.
        prompts_.push_back(Prompt::accessibility);
        accessibility_ = PrivacyAccess::denied;
    }
    return false;
}

bool SimPrivacyPermissions::requestListenEventAccess() {
    if (inputMonitoring_ == PrivacyAccess::undecided) {
        // Asked once only: whatever the user answers, the entry now exists and stays off until turned on.
        prompts_.push_back(Prompt::inputMonitoring);
        inputMonitoring_ = PrivacyAccess::denied;
    }
    return inputMonitoring_ == PrivacyAccess::granted;
}

}  // namespace orv

#pragma once

#include "Platform/PrivacyPermissions.hpp"

#include <optional>
#include <vector>

namespace orv {

// The simulated desktop's privacy settings. Both services start undecided, as for a program never run
// before; tests and the demo run set them as the user would in the settings panes. An untrusted program
// reads the system-wide element with `apiDisabled`, as the real system answers.
class SimPrivacyPermissions final : public PrivacyPermissions {
public:
    enum class Prompt { accessibility, inputMonitoring };

    PrivacyAccess accessibility() const { return accessibility_; }
    void setAccessibility(PrivacyAccess access) { accessibility_ = access; }
    PrivacyAccess inputMonitoring() const { return inputMonitoring_; }
    void setInputMonitoring(PrivacyAccess access) { inputMonitoring_ = access; }
    // Both services allowed, as after the user said yes to each.
    void grantBoth() {
        accessibility_ = PrivacyAccess::granted;
        inputMonitoring_ = PrivacyAccess::granted;
    }

    // While set, every read of the system-wide element gives this result, whatever the access.
    void setRoleReadOverride(std::optional<AccessibilityReadResult> result) { roleReadOverride_ = result; }

    // The system prompts shown so far, in order.
    const std::vector<Prompt>& prompts() const { return prompts_; }

    AccessibilityReadResult readSystemWideRole() override;
    bool isProcessTrusted(bool prompt) override;
    PrivacyAccess listenEventAccess() override { return inputMonitoring_; }
    bool requestListenEventAccess() override;

private:
    PrivacyAccess accessibility_ = PrivacyAccess::undecided;
    PrivacyAccess inputMonitoring_ = PrivacyAccess::undecided;
    std::optional<AccessibilityReadResult> roleReadOverride_;
    std::vector<Prompt> prompts_;
};

}  // namespace orv

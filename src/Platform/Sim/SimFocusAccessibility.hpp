#pragma once

#include "Platform/FocusAccessibility.hpp"
#include "Platform/Sim/SimApplications.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"

#include <vector>

namespace orv {

// Answers from the frontmost simulated application, as the real system would: nothing without the
// Accessibility permission, nothing from an application slower than the time-out. Records every request.
class SimFocusAccessibility final : public FocusAccessibility {
public:
    enum class Question { secureTextField, fullScreen };
    struct Request {
        Question question;
        TimeInterval timeout;
        friend bool operator==(const Request&, const Request&) = default;
    };

    SimFocusAccessibility(SimApplications& applications, const SimPrivacyPermissions& permissions)
        : applications_(applications), permissions_(permissions) {}

    const std::vector<Request>& requests() const { return requests_; }

    std::optional<bool> isSecureTextFieldFocused(TimeInterval timeout) override;
    std::optional<bool> isFocusedWindowFullScreen(TimeInterval timeout) override;

private:
    // The frontmost application when it may be asked and answers within the time-out.
    const SimApplication* answering(Question question, TimeInterval timeout);

    SimApplications& applications_;
    const SimPrivacyPermissions& permissions_;
    std::vector<Request> requests_;
};

}  // namespace orv

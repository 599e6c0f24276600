#include "Platform/Sim/SimFocusAccessibility.hpp"

namespace orv {

std::optional<bool> SimFocusAccessibility::isSecureTextFieldFocused(TimeInterval timeout) {
    const SimApplication* application = answering(Question::secureTextField, timeout);
    if (!application || !application->focusedField) {
        return std::nullopt;
    }
    return application->focusedField->secure;
}

std::optional<bool> SimFocusAccessibility::isFocusedWindowFullScreen(TimeInterval timeout) {
    const SimApplication* application = answering(Question::fullScreen, timeout);
    if (!application) {
        return std::nullopt;
    }
    return application->focusedWindowFullScreen;
}

const SimApplication* SimFocusAccessibility::answering(Question question, TimeInterval timeout) {
    requests_.push_back({question, timeout});
    if (permissions_.accessibility() != PrivacyAccess::granted) {
        return nullptr;
    }
    const SimApplication* application = applications_.frontmost();
    return application && application->accessibilityResponseTime <= timeout ? application : nullptr;
}

}  // namespace orv

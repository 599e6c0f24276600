#include "Input/InputSourceChangeSuppression.hpp"

#include "Support/SharedInstance.hpp"

#include <algorithm>
#include <memory>

namespace orv {

InputSourceChangeSuppression& InputSourceChangeSuppression::shared() {
    return SharedInstance<InputSourceChangeSuppression>::get(
        [] { return std::make_unique<InputSourceChangeSuppression>(); });
}

void InputSourceChangeSuppression::expect(std::optional<InputSourceLanguage> language, Date at) {
    const std::lock_guard lock(mutex_);
    pendingExpectations_.push_back(language);
    deadline_ = at + kExpectationLifetime;
}

bool InputSourceChangeSuppression::consume(std::optional<InputSourceLanguage> observed, Date at) {
    const std::lock_guard lock(mutex_);
    if (pendingExpectations_.empty()) {
        return false;
    }
    if (at > deadline_) {
        pendingExpectations_.clear();
        return false;
    }
    const auto match = std::ranges::find_if(pendingExpectations_, [observed](const auto& expected) {
        return !expected.has_value() || expected == observed;
    });
    if (match == pendingExpectations_.end()) {
        return false;
    }
    pendingExpectations_.erase(match);
    return true;
}

}  // namespace orv

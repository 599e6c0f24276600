#include "Input/LayoutSwitchPolicy.hpp"

namespace orv::LayoutSwitchPolicy {

Decision decision(LayoutSwitchTrigger configured, LayoutSwitchTrigger pressed, ModifierTapSequenceDetector::Tap tap) {
    if (configured == LayoutSwitchTrigger::off || configured != pressed) {
        return Decision::ignore;
    }
    switch (tap) {
        case ModifierTapSequenceDetector::Tap::singleTap: return Decision::toggleLanguage;
        case ModifierTapSequenceDetector::Tap::doubleTap: return Decision::fixLastWordAndLearn;
        case ModifierTapSequenceDetector::Tap::tripleTap: return Decision::undoLastCorrectionAndBlock;
    }
    return Decision::ignore;
}

std::optional<BufferedCandidate> bufferedCandidate(const TextBuffer& buffer, Date now) {
    if (auto word = buffer.lastWord()) {
        return BufferedCandidate{std::move(*word), std::nullopt, now};
    }
    if (auto completed = buffer.lastCompletedWord()) {
        return BufferedCandidate{std::move(completed->word), std::move(completed->terminator), now};
    }
    return std::nullopt;
}

std::optional<BufferedCandidate> resolveCandidate(const TextBuffer& buffer,
                                                  const std::optional<BufferedCandidate>& remembered, Date now,
                                                  TimeInterval maxAge) {
    if (auto candidate = bufferedCandidate(buffer, now)) {
        return candidate;
    }
    if (remembered) {
        const TimeInterval age = now - remembered->createdAt;
        if (age >= 0 && age <= maxAge) {
            return remembered;
        }
    }
    return std::nullopt;
}

}  // namespace orv::LayoutSwitchPolicy

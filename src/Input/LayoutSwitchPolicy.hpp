#pragma once

#include "Engine/TextBuffer.hpp"
#include "Input/ModifierTapSequenceDetector.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "Support/Date.hpp"

#include <optional>
#include <string>

// What taps of the layout-switch modifier mean, as pure decisions.
namespace orv::LayoutSwitchPolicy {

enum class Decision { ignore, toggleLanguage, fixLastWordAndLearn, undoLastCorrectionAndBlock };

constexpr bool isAction(Decision decision) {
    return decision != Decision::ignore;
}
constexpr bool isToggle(Decision decision) {
    return decision == Decision::toggleLanguage;
}
constexpr bool needsCandidate(Decision decision) {
    return decision == Decision::fixLastWordAndLearn || decision == Decision::undoLastCorrectionAndBlock;
}

// The word remembered at a single tap, for a fix that comes after the text buffer no longer holds it.
struct BufferedCandidate {
    std::string originalWord;
    // The word-ending characters typed after the word, when it was finished.
    std::optional<std::string> boundaryChar;
    Date createdAt;

    bool operator==(const BufferedCandidate&) const = default;
};

Decision decision(LayoutSwitchTrigger configured, LayoutSwitchTrigger pressed, ModifierTapSequenceDetector::Tap tap);

// The word the buffer ends with, or else the finished word before its trailing boundaries.
std::optional<BufferedCandidate> bufferedCandidate(const TextBuffer& buffer, Date now);

// The buffer's word first; otherwise the remembered one while it is between 0 and maxAge old.
std::optional<BufferedCandidate> resolveCandidate(const TextBuffer& buffer,
                                                  const std::optional<BufferedCandidate>& remembered, Date now,
                                                  TimeInterval maxAge);

}  // namespace orv::LayoutSwitchPolicy

#pragma once

#include "Settings/LearnedCorrectionEntry.hpp"

#include <optional>
#include <string_view>

namespace orv {

// What the engine and the manual fix ask of the learned corrections: one lookup per typed word.
class LearnedCorrectionsReading {
public:
    virtual ~LearnedCorrectionsReading() = default;

    // The user's "learnedWordsOptIn" setting, read afresh on every call.
    virtual bool isLearningEnabled() const = 0;
    // The pair stored under the word's key (case and Shift folded), as stored; none while learning is off.
    virtual std::optional<LearnedCorrectionEntry> entry(std::string_view word) const = 0;
};

}  // namespace orv

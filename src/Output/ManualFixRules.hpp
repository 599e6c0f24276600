#pragma once

#include "Engine/CorrectionReports.hpp"
#include "Engine/ReplacementOutcome.hpp"
#include "Output/ReplacementResult.hpp"
#include "Support/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The decisions of the manual fix commands, apart from their effects.
namespace orv::ManualFixRules {

// How long after a correction undo still reverses it.
inline constexpr TimeInterval kUndoWindow = 30.0;

struct LearningInput {
    bool learningEnabled = false;
    // The fix came from a double tap of the modifier key.
    bool backup = false;
    bool learnFromManualHotkey = false;
    ReplacementOutcome outcome = ReplacementOutcome::failed;
};

// A double tap always teaches, a hotkey only when the user allowed it; an unconfirmed write teaches only when
// the user asked by double tap, since then the word is surely wrong.
bool shouldLearnFromLastWordFix(const LearningInput& input);

// No whitespace and no line break anywhere.
bool isFreeOfSpaces(std::string_view text);

// A correction undo can type back: both texts present, different and single words.
bool isReversible(const ReplacementResult& result);

// Made in the application now in front (both unknown counts as the same) and no older than the undo window.
bool isUndoUsable(const CorrectionSnapshot& snapshot, const std::optional<std::string>& frontmostBundleID, Date now);

// How sure the learned pair is, as the notice shows it.
int confidencePercent(std::int64_t count);

}  // namespace orv::ManualFixRules

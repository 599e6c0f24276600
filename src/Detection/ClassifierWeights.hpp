#pragma once

#include "Vocabulary/ClassifierResult.hpp"
#include "Vocabulary/Layout.hpp"
#include "Vocabulary/ReplacementPlan.hpp"

#include <cstddef>
#include <optional>

namespace orv::ClassifierWeights {

// The blended score of a conversion.
inline constexpr double kDictionaryWeight = 0.4;
inline constexpr double kNgramWeight = 0.4;
inline constexpr double kConsonantRunWeight = 0.15;

// Confidence floors.
inline constexpr double kDictionaryFloor = 0.97;  // the conversion is a dictionary word
inline constexpr double kLearnedConfidence = 0.97;
inline constexpr double kShortcutConfidence = 0.99;
inline constexpr double kForcedConfidence = 1.0;
inline constexpr double kNgramFloor = 0.86;  // strong n-gram evidence alone
inline constexpr double kNgramFloorMinimumScore = 0.7;

// The strong-n-gram floor asks more of a word typed on the Russian layout.
std::size_t ngramFloorMinimumLength(Layout typedOn);
double ngramFloorMinimumGain(Layout typedOn);

// The confidence a suggestion needs to be applied; none means every suggestion is applied.
std::optional<double> acceptanceThreshold(TriggerSource trigger, SensitivityMode sensitivity);

// Words fixed before their boundary must be at least this long.
std::size_t preBoundaryMinimumLength(SignalSource source);

}  // namespace orv::ClassifierWeights

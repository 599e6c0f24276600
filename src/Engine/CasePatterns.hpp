#pragma once

#include "Vocabulary/ReplacementPlan.hpp"

#include <string>
#include <string_view>

namespace orv {

// The case shape of a word's letters: a single capital is allCaps; no letters read as lower.
CasePattern casePattern(std::string_view text);
// The text given that shape; mixed leaves it as it is.
std::string applyCasePattern(CasePattern pattern, std::string_view text);

}  // namespace orv

#pragma once

#include <string_view>

namespace orv::LearnedCorrections {

// Whether a typed word and its correction may be remembered as a pair. Shuts out addresses, words with
// spaces, typo fixes that touch punctuation, real Russian words turned into their Latin-layout gibberish and
// short pairs that do not end in a known word. `isExplicit` is true when the user asked for the fix, which
// lets a short pair through. Every stored pair is checked again when the list is loaded.
bool isLearnablePair(std::string_view typed, std::string_view correction, bool isExplicit);

}  // namespace orv::LearnedCorrections

#pragma once

#include "Support/EnumStrings.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace orv {

enum class Language { english, russian };

std::string_view toString(Language language);
template <>
std::optional<Language> fromString<Language>(std::string_view text);

// How plausible a word is in a language from its letters alone: the share of the language's own script,
// the share of vowels, common and impossible letter pairs and long consonant clusters; optionally nudged by
// the character n-gram models. Scores lie between 0 and 1.
namespace MixedAlphabetSignal {

double score(std::string_view word, Language language, bool useNgramModel);

double commonBigramRatio(std::string_view word, Language language);
double impossibleBigramPenalty(std::string_view word, Language language);
double consonantClusterPenalty(std::string_view word, Language language);
double ngramAdjustment(std::string_view word, Language language);

}  // namespace MixedAlphabetSignal

// The longest run of Latin consonants, mapped to a score the classifier blends in: long runs are what
// Russian words typed on the US layout look like.
namespace ConsonantRunSignal {

std::size_t longestConsonantRun(std::string_view text);
double score(std::size_t run);

}  // namespace ConsonantRunSignal

}  // namespace orv

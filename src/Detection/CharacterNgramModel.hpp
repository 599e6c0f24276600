#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace orv {

// How typical a word's adjacent characters are of a language, learned from word lists with add-k smoothing.
// Characters are grapheme clusters of the lowercased word, letters or not.
struct CharacterNgramModel {
    std::unordered_map<std::string, double> unigramLogProbs;
    std::unordered_map<std::string, double> bigramLogProbs;
    double unseenBigramLogProb = 0;
    double unseenUnigramLogProb = 0;

    // Mean natural-log probability per adjacent pair; a one-character word is scored on its character.
    double score(std::string_view word) const;

    // Trained on the English and Russian everyday, slang and business lists; built on first use.
    static const CharacterNgramModel& english();
    static const CharacterNgramModel& russian();

    bool operator==(const CharacterNgramModel&) const = default;
};

CharacterNgramModel buildNgramModel(const std::unordered_set<std::string>& words, double k);

}  // namespace orv

#include "Detection/CharacterNgramModel.hpp"

#include "Detection/Lexicon.hpp"
#include "Support/Unicode.hpp"

#include <cmath>
#include <initializer_list>

namespace orv {
namespace {

std::unordered_set<std::string> unionOf(std::initializer_list<WordList> lists) {
    std::unordered_set<std::string> words;
    for (const WordList list : lists) {
        const Lexicon::WordSet& set = Lexicon::words(list);
        words.insert(set.begin(), set.end());
    }
    return words;
}

}  // namespace

CharacterNgramModel buildNgramModel(const std::unordered_set<std::string>& words, double k) {
    std::unordered_map<std::string, double> characterCounts;
    struct PairCount {
        double count = 0;
        std::string first;
    };
    std::unordered_map<std::string, PairCount> pairCounts;
    double totalCharacters = 0;
    for (const std::string& word : words) {
        const std::vector<std::string> characters = unicode::graphemes(unicode::lowercased(word));
        for (std::size_t i = 0; i < characters.size(); ++i) {
            characterCounts[characters[i]] += 1;
            if (i + 1 < characters.size()) {
                PairCount& pair = pairCounts[characters[i] + characters[i + 1]];
                pair.count += 1;
                pair.first = characters[i];
            }
        }
        totalCharacters += static_cast<double>(characters.size());
    }
    const double distinct = characterCounts.empty() ? 1.0 : static_cast<double>(characterCounts.size());
    const double kV = k * distinct;
    const double denominator = totalCharacters + kV;

    CharacterNgramModel model;
    for (const auto& [character, count] : characterCounts) {
        model.unigramLogProbs[character] = std::log((count + k) / denominator);
    }
    for (const auto& [pair, counted] : pairCounts) {
        model.bigramLogProbs[pair] = std::log((counted.count + k) / (kV + characterCounts.at(counted.first)));
    }
    model.unseenUnigramLogProb = std::log(k / denominator);
    model.unseenBigramLogProb = std::log(k / kV);
    return model;
}

double CharacterNgramModel::score(std::string_view word) const {
    const std::vector<std::string> characters = unicode::graphemes(unicode::lowercased(word));
    if (characters.empty()) {
        return unseenUnigramLogProb;
    }
    if (characters.size() == 1) {
        const auto found = unigramLogProbs.find(characters[0]);
        return found == unigramLogProbs.end() ? unseenUnigramLogProb : found->second;
    }
    double sum = 0;
    std::string pair;
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        pair.assign(characters[i]).append(characters[i + 1]);
        const auto found = bigramLogProbs.find(pair);
        sum += found == bigramLogProbs.end() ? unseenBigramLogProb : found->second;
    }
    return sum / static_cast<double>(characters.size() - 1);
}

const CharacterNgramModel& CharacterNgramModel::english() {
    static const CharacterNgramModel model = buildNgramModel(
        unionOf({WordList::englishCommonWords, WordList::englishSlang, WordList::englishBusinessWords,
                 WordList::acronyms}),
        1.0);
    return model;
}

const CharacterNgramModel& CharacterNgramModel::russian() {
    static const CharacterNgramModel model = buildNgramModel(
        unionOf({WordList::russianCommonWords, WordList::russianColloquialWords, WordList::russianBusinessWords}),
        1.0);
    return model;
}

}  // namespace orv

#include "Detection/ScriptSignals.hpp"

#include "Detection/CharacterNgramModel.hpp"
#include "Detection/ScriptClasses.hpp"
#include "Support/StringSet.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace orv {
namespace {

StringSet setOf(std::initializer_list<std::string_view> entries) {
    StringSet set;
    set.reserve(entries.size());
    for (const std::string_view entry : entries) {
        set.emplace(entry);
    }
    return set;
}

const StringSet& vowels(Language language) {
    static const StringSet english = setOf({"a", "e", "i", "o", "u", "y"});
    static const StringSet russian = setOf({"а", "е", "ё", "и", "о", "у", "ы", "э", "ю", "я"});
    return language == Language::english ? english : russian;
}

const StringSet& impossibleBigrams(Language language) {
    static const StringSet english = setOf({
        "qj", "qx", "qz", "wx", "wz", "vq", "vx", "vz", "xz", "zx", "jq", "jx", "jz", "kq", "kx", "kz",
        "fq", "fx", "fz", "bq", "bx", "cj", "cv", "cx", "dx", "fk", "gx", "hx", "iy", "kp", "lq", "lx",
        "mx", "nq", "nx", "pq", "px", "py", "rx", "sx", "tx", "uw", "uy", "vb", "vf", "vh", "vj", "vm",
        "vp", "vw", "yq", "yz", "hj", "jc", "nj", "pf", "fv", "bn", "ib", "nm", "lr", "rj",
    });
    static const StringSet russian = setOf({
        "ъь", "ьъ", "йй", "ьь", "ъъ", "ыь", "ьы", "ыъ", "ъы", "цщ", "щц", "жщ", "щж", "чщ", "щч", "цч",
        "чц", "ъу", "ъи", "ъо", "ъа", "ъэ", "ьу", "ьи", "ьо", "ьа", "ьэ", "дщ", "дд", "ыц", "цш",
    });
    return language == Language::english ? english : russian;
}

const StringSet& commonBigrams(Language language) {
    static const StringSet english = setOf({
        "th", "he", "in", "er", "an", "re", "on", "at", "en", "nd", "ti", "es", "or", "te", "of",
        "ed", "is", "it", "al", "ar", "st", "to", "nt", "ng", "se", "ha", "as", "ou", "io", "le",
        "ve", "co", "me", "de", "hi", "ri", "ro", "ic", "ne", "ea", "ra", "ce", "li", "ch", "ll",
        "be", "ma", "si", "om", "ur", "lo", "el", "ta", "wi", "sw", "if", "ft", "pr", "mp", "pt",
    });
    // As listed, repeats included; the set keeps 67 distinct pairs.
    static const StringSet russian = setOf({
        "ст", "то", "но", "ен", "на", "ов", "ни", "ра", "во", "ко", "ро", "ос", "по", "ор", "ре",
        "пр", "ер", "от", "ал", "го", "ол", "ло", "ли", "ел", "ть", "ет", "не", "ка", "ла", "ск",
        "ва", "ил", "за", "ле", "ом", "ве", "ри", "ив", "ит", "ме", "ен", "ни", "ча", "об", "шк",
        "ош", "чт", "бы", "хл", "ле", "еб", "аб", "ае", "бо", "дк", "ди", "ев", "ек", "кс", "ла",
        "лу", "од", "пе", "сл", "си", "та", "те", "ул", "ус", "уч", "ши",
    });
    return language == Language::english ? english : russian;
}

bool isOwnCharacter(std::string_view character, Language language) {
    return language == Language::english ? isLatinLetter(character) : isCyrillicCharacter(character);
}

bool isForeignCharacter(std::string_view character, Language language) {
    return language == Language::english ? isCyrillicCharacter(character) : isLatinLetter(character);
}

using Characters = std::vector<std::string>;

Characters lowercasedCharacters(std::string_view word) { return unicode::graphemes(unicode::lowercased(word)); }

// The share of adjacent pairs that are in the set; 0 for fewer than two characters.
double pairShare(const Characters& characters, const StringSet& pairs) {
    if (characters.size() < 2) {
        return 0.0;
    }
    std::size_t hits = 0;
    std::string pair;
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        pair.assign(characters[i]).append(characters[i + 1]);
        hits += pairs.contains(pair) ? 1 : 0;
    }
    return static_cast<double>(hits) / static_cast<double>(characters.size() - 1);
}

double vowelScore(std::size_t own, std::size_t vowelCount) {
    if (own < 3) {
        return vowelCount >= 1 ? 1.0 : 0.35;
    }
    if (vowelCount == 0) {
        return 0.0;
    }
    const double share = static_cast<double>(vowelCount) / static_cast<double>(own);
    if (share < 0.12) {
        return 0.45;
    }
    return share > 0.75 ? 0.55 : 1.0;
}

double clusterPenalty(const Characters& lowered, Language language) {
    std::size_t run = 0;
    std::size_t longest = 0;
    for (const std::string& character : lowered) {
        if (isOwnCharacter(character, language) && !vowels(language).contains(character)) {
            longest = std::max(longest, ++run);
        } else {
            run = 0;
        }
    }
    if (longest >= 6) {
        return 0.35;
    }
    if (longest == 5) {
        return 0.25;
    }
    return longest == 4 ? 0.12 : 0.0;
}

bool isLatinConsonantScalar(char32_t scalar) {
    const bool asciiLetter = (scalar >= U'a' && scalar <= U'z') || (scalar >= U'A' && scalar <= U'Z');
    if (!asciiLetter) {
        return false;
    }
    const char32_t lower = scalar | 0x20;
    return lower != U'a' && lower != U'e' && lower != U'i' && lower != U'o' && lower != U'u' && lower != U'y';
}

}  // namespace

std::string_view toString(Language language) { return language == Language::english ? "english" : "russian"; }

template <>
std::optional<Language> fromString<Language>(std::string_view text) {
    return caseNamed(text, std::array{Language::english, Language::russian});
}

namespace MixedAlphabetSignal {

double commonBigramRatio(std::string_view word, Language language) {
    return pairShare(lowercasedCharacters(word), commonBigrams(language));
}

double impossibleBigramPenalty(std::string_view word, Language language) {
    return 0.4 * pairShare(lowercasedCharacters(word), impossibleBigrams(language));
}

double consonantClusterPenalty(std::string_view word, Language language) {
    return clusterPenalty(lowercasedCharacters(word), language);
}

double ngramAdjustment(std::string_view word, Language language) {
    const CharacterNgramModel& own =
        language == Language::english ? CharacterNgramModel::english() : CharacterNgramModel::russian();
    const CharacterNgramModel& other =
        language == Language::english ? CharacterNgramModel::russian() : CharacterNgramModel::english();
    return 0.075 * std::clamp(own.score(word) - other.score(word), -2.0, 2.0);
}

double score(std::string_view word, Language language, bool useNgramModel) {
    if (word.empty()) {
        return 0.0;
    }
    const std::vector<std::string> characters = unicode::graphemes(word);
    std::size_t own = 0;
    std::size_t foreign = 0;
    std::size_t vowelCount = 0;
    for (const std::string& character : characters) {
        if (isOwnCharacter(character, language)) {
            ++own;
            vowelCount += vowels(language).contains(unicode::lowercased(character)) ? 1 : 0;
        } else if (isForeignCharacter(character, language)) {
            ++foreign;
        }
    }
    if (own < foreign) {
        return 0.05;
    }
    const double ratio = static_cast<double>(own) / static_cast<double>(std::max<std::size_t>(characters.size(), 1));
    const Characters lowered = lowercasedCharacters(word);
    double raw = 0.45 * ratio + 0.25 * vowelScore(own, vowelCount) +
                 0.35 * pairShare(lowered, commonBigrams(language)) -
                 0.4 * pairShare(lowered, impossibleBigrams(language)) - clusterPenalty(lowered, language);
    if (!(raw >= 0)) {
        raw = 0;
    }
    if (useNgramModel) {
        raw = std::max(raw + ngramAdjustment(word, language), 0.0);
    }
    return std::min(raw, 1.0);
}

}  // namespace MixedAlphabetSignal

namespace ConsonantRunSignal {

std::size_t longestConsonantRun(std::string_view text) {
    std::size_t run = 0;
    std::size_t longest = 0;
    for (const char32_t scalar : unicode::scalars(text)) {
        if (isLatinConsonantScalar(scalar)) {
            longest = std::max(longest, ++run);
        } else {
            run = 0;
        }
    }
    return longest;
}

double score(std::size_t run) {
    static constexpr std::array<double, 6> kScoreByRun = {0.0, 0.0, 0.0, 0.3, 0.45, 0.7};
    return run < kScoreByRun.size() ? kScoreByRun[run] : 1.0;
}

}  // namespace ConsonantRunSignal

}  // namespace orv

#include "Settings/LearnedPairValidation.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Detection/Lexicon.hpp"
#include "Detection/ScriptClasses.hpp"
#include "Detection/ScriptSignals.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orv::LearnedCorrections {
namespace {

constexpr std::size_t kMinimumLength = 2;
constexpr std::size_t kMaximumLength = 64;
// A Russian word scoring this high as Russian is a real word even when the lists do not have it.
constexpr double kPlausibleRussianScore = 0.7;
constexpr std::size_t kMaximumShortPairLetters = 2;
constexpr std::size_t kMinimumAbbreviationLetters = 2;
constexpr std::size_t kMaximumAbbreviationLetters = 4;

enum class Script { none, latin, cyrillic };

// One word taken apart once, so that the rules do not segment it again and again.
struct Word {
    explicit Word(std::string text) : text(std::move(text)), characters(unicode::graphemes(this->text)) {
        for (const std::string& character : characters) {
            if (isLetter(character)) {
                letters.push_back(character);
            }
            if (isLetter(character) || isNumber(character)) {
                alphanumeric += character;
            }
        }
    }

    std::string text;
    std::vector<std::string> characters;
    std::vector<std::string> letters;
    std::string alphanumeric;
};

bool allOf(const std::vector<std::string>& characters, bool (*test)(std::string_view)) {
    return std::all_of(characters.begin(), characters.end(), [test](const std::string& c) { return test(c); });
}

bool anyOf(const std::vector<std::string>& characters, bool (*test)(std::string_view)) {
    return std::any_of(characters.begin(), characters.end(), [test](const std::string& c) { return test(c); });
}

bool isLetterOrNumber(std::string_view character) {
    return isLetter(character) || isNumber(character);
}

Script scriptOf(const Word& word) {
    if (word.letters.empty()) {
        return Script::none;
    }
    if (allOf(word.letters, isLatinLetter)) {
        return Script::latin;
    }
    if (allOf(word.letters, isCyrillicCharacter)) {
        return Script::cyrillic;
    }
    return Script::none;
}

bool isUppercaseCharacter(std::string_view character) {
    const std::u32string scalars = unicode::scalars(character);
    if (scalars.size() == 1 && unicode::isUppercase(scalars.front())) {
        return true;
    }
    return unicode::uppercased(character) == character && unicode::lowercased(character) != character;
}

bool isUppercaseCyrillic(std::string_view character) {
    return isCyrillicCharacter(character) && isUppercaseCharacter(character);
}

bool hasLineBreakOrSpace(const Word& word) {
    // Every line break, U+0085 and U+2028/U+2029 included, has the White_Space property.
    return anyOf(word.characters, isWhitespace);
}

bool isKnownToEitherLanguage(std::string_view word) {
    const KnownLanguages known = Lexicon::knownLanguages(word);
    return known.english || known.russian;
}

bool startsAsAddress(std::string_view word) {
    const std::string lowered = unicode::lowercased(word);
    static constexpr std::array<std::string_view, 3> prefixes{"http://", "https://", "www."};
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&lowered](std::string_view prefix) { return lowered.starts_with(prefix); });
}

// Both have leading punctuation and it differs, or both have trailing punctuation and it differs.
bool changesEdgePunctuation(const Word& typed, const Word& correction) {
    const LayoutConverter::AffixSplit typedSplit = LayoutConverter::splitPunctuationAndBrackets(typed.text);
    const LayoutConverter::AffixSplit correctionSplit = LayoutConverter::splitPunctuationAndBrackets(correction.text);
    const auto differ = [](const std::string& a, const std::string& b) { return !a.empty() && !b.empty() && a != b; };
    return differ(typedSplit.prefix, correctionSplit.prefix) || differ(typedSplit.suffix, correctionSplit.suffix);
}

// A real Russian word is never learned as a request to retype it in the Latin layout.
bool retypesRussianWordInLatin(const Word& typed, const Word& correction) {
    if (typed.letters.size() < 2 || !allOf(typed.letters, isCyrillicCharacter)) {
        return false;
    }
    if (correction.letters.empty() || !allOf(correction.letters, isLatinLetter)) {
        return false;
    }
    if (Lexicon::containsWord(correction.alphanumeric)) {
        return false;
    }
    const std::string converted = LayoutConverter::convert(typed.alphanumeric, LayoutDirection::ruToEn);
    if (!unicode::equalsIgnoringCase(correction.alphanumeric, converted)) {
        return false;
    }
    return Lexicon::knownLanguages(typed.alphanumeric).russian ||
           MixedAlphabetSignal::score(typed.alphanumeric, Language::russian, false) >= kPlausibleRussianScore;
}

bool isEdgeMark(std::string_view character) {
    static constexpr std::array<std::string_view, 14> marks{".", ",", "!", "?", ";", ":", "'", "\"",
                                                            "[", "]", "{", "}", "(", ")"};
    return std::find(marks.begin(), marks.end(), character) != marks.end();
}

std::string withoutEdgeMarks(const Word& word) {
    const auto first = std::find_if_not(word.characters.begin(), word.characters.end(), isEdgeMark);
    const auto last = std::find_if_not(word.characters.rbegin(), std::make_reverse_iterator(first), isEdgeMark);
    std::string inner;
    for (auto at = first; at != last.base(); ++at) {
        inner += *at;
    }
    return inner;
}

// On the Russian layout ю sits on the English full-stop key, so a Russian word with ю comes out with a
// full stop; that is not a correction unless the result is a known word.
bool turnsYuIntoFullStop(const Word& typed, const Word& correction) {
    const bool hasYu = std::any_of(typed.characters.begin(), typed.characters.end(),
                                   [](const std::string& c) { return unicode::lowercased(c) == "ю"; });
    if (!hasYu || correction.text.find('.') == std::string::npos) {
        return false;
    }
    if (typed.letters.empty() || !allOf(typed.letters, isCyrillicCharacter)) {
        return false;
    }
    const std::string inner = withoutEdgeMarks(correction);
    return inner.empty() || !Lexicon::containsWord(inner);
}

// A short Russian abbreviation in capitals is not learned as Latin gibberish.
bool turnsAbbreviationIntoGibberish(const Word& typed, const Word& correction) {
    const auto isAbbreviationLength = [](const Word& word) {
        return word.letters.size() >= kMinimumAbbreviationLetters && word.letters.size() <= kMaximumAbbreviationLetters;
    };
    if (typed.letters.size() != typed.characters.size() || correction.letters.size() != correction.characters.size()) {
        return false;
    }
    if (!isAbbreviationLength(typed) || !isAbbreviationLength(correction)) {
        return false;
    }
    return allOf(typed.letters, isUppercaseCyrillic) && allOf(correction.letters, isLatinLetter) &&
           !Lexicon::containsWord(correction.text);
}

}  // namespace

bool isLearnablePair(std::string_view typedText, std::string_view correctionText, bool isExplicit) {
    // Text from the settings pages may come decomposed; equality here is canonical equivalence.
    const Word typed(unicode::nfc(typedText));
    const Word correction(unicode::nfc(correctionText));

    if (typed.text == correction.text) {
        return false;
    }
    for (const Word* word : {&typed, &correction}) {
        if (word->characters.size() < kMinimumLength || word->characters.size() > kMaximumLength) {
            return false;
        }
    }
    if (typed.alphanumeric.empty() || correction.alphanumeric.empty()) {
        return false;
    }
    if (hasLineBreakOrSpace(typed) || hasLineBreakOrSpace(correction)) {
        return false;
    }
    if (typed.text.find('@') != std::string::npos || correction.text.find('@') != std::string::npos) {
        return false;
    }
    if (anyOf(correction.characters, isLatinLetter) && anyOf(correction.characters, isCyrillicCharacter)) {
        return false;
    }
    // Within one script only typing errors between plain alphanumeric words are learned (teh to the).
    const Script script = scriptOf(typed);
    if (script != Script::none && scriptOf(correction) == script &&
        (!allOf(typed.characters, isLetterOrNumber) || !allOf(correction.characters, isLetterOrNumber))) {
        return false;
    }
    if (changesEdgePunctuation(typed, correction)) {
        return false;
    }
    if (retypesRussianWordInLatin(typed, correction)) {
        return false;
    }
    if (turnsYuIntoFullStop(typed, correction)) {
        return false;
    }
    if (turnsAbbreviationIntoGibberish(typed, correction)) {
        return false;
    }
    if (!isExplicit && typed.letters.size() <= kMaximumShortPairLetters &&
        !isKnownToEitherLanguage(LayoutConverter::splitPunctuationAndBrackets(correction.text).core)) {
        return false;
    }
    return !startsAsAddress(typed.text) && !startsAsAddress(correction.text);
}

}  // namespace orv::LearnedCorrections

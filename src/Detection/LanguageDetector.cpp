#include "Detection/LanguageDetector.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Detection/Lexicon.hpp"
#include "Detection/ScriptClasses.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

namespace orv::LanguageDetector {
namespace {

using Characters = std::vector<std::string>;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool isKnownWord(std::string_view word) {
    const KnownLanguages known = Lexicon::knownLanguages(word);
    return known.english || known.russian;
}

// Known as it is, or as the other layout's keys would have typed it.
bool isKnownEitherWay(std::string_view word) {
    return isKnownWord(word) || isKnownWord(LayoutConverter::convert(word, LayoutDirection::automatic));
}

// The text with the closing punctuation an address may be followed by removed from both ends.
std::string trimAddressPunctuation(std::string_view text) {
    static constexpr std::string_view kTrimmed = ".,!?;:)]}\"'";
    Characters characters = unicode::graphemes(text);
    const auto trimmable = [](const std::string& c) { return c.size() == 1 && contains(kTrimmed, c); };
    const auto first = std::find_if_not(characters.begin(), characters.end(), trimmable);
    const auto last = std::find_if_not(characters.rbegin(), std::make_reverse_iterator(first), trimmable).base();
    std::string trimmed;
    for (auto it = first; it != last; ++it) {
        trimmed += *it;
    }
    return trimmed;
}

std::vector<std::string_view> splitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

}  // namespace

std::optional<SkipReason> skipReason(std::string_view word) {
    if (isURLLike(word)) {
        return SkipReason::urlLike;
    }
    if (isEmailLike(word)) {
        return SkipReason::emailLike;
    }
    if (isCodeLike(word)) {
        return SkipReason::codeLike;
    }
    const Characters characters = unicode::graphemes(word);
    if (std::popcount(characterClasses(word)) >= 3 && characters.size() >= 8) {
        return SkipReason::passwordLike;
    }
    const bool hasNumber = std::any_of(characters.begin(), characters.end(), [](const std::string& c) { return isNumber(c); });
    if (hasNumber && !isKnownEitherWay(word)) {
        return SkipReason::containsDigits;
    }
    if (std::none_of(characters.begin(), characters.end(), [](const std::string& c) { return isLetter(c); })) {
        return SkipReason::noLetters;
    }
    if (!hasNumber && characters.size() <= 2 && !isKnownEitherWay(word)) {
        return SkipReason::tooShort;
    }
    return std::nullopt;
}

bool isURLLike(std::string_view word) {
    const std::string trimmed = trimAddressPunctuation(word);
    if (isDottedRussianWord(trimmed)) {
        return false;
    }
    const std::string lowered = unicode::lowercased(trimmed);
    if (lowered.starts_with("http://") || lowered.starts_with("https://") || lowered.starts_with("www.")) {
        return true;
    }
    if (contains(trimmed, "/") && contains(trimmed, ".")) {
        return true;
    }
    return isDomainLike(trimmed);
}

bool isDottedRussianWord(std::string_view text) {
    if (!contains(text, ".") || contains(text, "/") || contains(text, "@")) {
        return false;
    }
    const Characters characters = unicode::graphemes(text);
    if (!std::all_of(characters.begin(), characters.end(),
                     [](const std::string& c) { return isLatinLetter(c) || c == "."; })) {
        return false;
    }
    const std::string converted = LayoutConverter::convert(text, LayoutDirection::automatic);
    if (converted == text || contains(converted, ".")) {
        return false;
    }
    const Characters convertedCharacters = unicode::graphemes(converted);
    if (std::none_of(convertedCharacters.begin(), convertedCharacters.end(),
                     [](const std::string& c) { return isCyrillicCharacter(c); })) {
        return false;
    }
    return Lexicon::knownLanguages(converted).russian;
}

bool isDomainLike(std::string_view text) {
    if (!contains(text, ".") || contains(text, "@")) {
        return false;
    }
    const Characters characters = unicode::graphemes(text);
    if (std::any_of(characters.begin(), characters.end(), [](const std::string& c) { return isWhitespace(c); })) {
        return false;
    }
    const std::vector<std::string_view> parts = splitKeepingEmpty(text, '.');
    if (parts.size() < 2 || std::any_of(parts.begin(), parts.end(), [](std::string_view p) { return p.empty(); })) {
        return false;
    }
    const Characters topLevel = unicode::graphemes(parts.back());
    if (topLevel.size() < 2 || topLevel.size() > 24 ||
        !std::all_of(topLevel.begin(), topLevel.end(), [](const std::string& c) { return isLetter(c); })) {
        return false;
    }
    // The dots are not in any part, so every remaining character must belong to a host name.
    return std::all_of(characters.begin(), characters.end(), [](const std::string& c) {
        return c == "." || c == "-" || isLetter(c) || isNumber(c);
    });
}

bool isEmailLike(std::string_view word) {
    if (!contains(word, "@")) {
        return false;
    }
    std::vector<std::string_view> parts = splitKeepingEmpty(word, '@');
    std::erase_if(parts, [](std::string_view part) { return part.empty(); });
    return parts.size() == 2 && contains(parts[1], ".");
}

bool isCodeLike(std::string_view word) {
    if (Lexicon::containsWord(word)) {
        return false;
    }
    if (contains(word, "_") || contains(word, "::") || contains(word, "->") || contains(word, "=>")) {
        return true;
    }
    const Characters characters = unicode::graphemes(word);
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        if (isLowercaseCharacter(characters[i]) && isUppercaseCharacter(characters[i + 1])) {
            return true;
        }
    }
    return false;
}

std::uint8_t characterClasses(std::string_view text) {
    constexpr std::uint8_t kAll = kLowercase | kUppercase | kNumber | kOther;
    std::uint8_t classes = 0;
    for (const std::string& character : unicode::graphemes(text)) {
        if (isLowercaseCharacter(character)) {
            classes |= kLowercase;
        } else if (isUppercaseCharacter(character)) {
            classes |= kUppercase;
        } else if (isNumber(character)) {
            classes |= kNumber;
        } else if (!isLetter(character)) {
            classes |= kOther;
        }
        if (classes == kAll) {
            break;
        }
    }
    return classes;
}

}  // namespace orv::LanguageDetector

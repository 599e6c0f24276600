#include "Stats/ImpactPrivacyFilter.hpp"

#include "Detection/ScriptClasses.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace orv {
namespace {

constexpr std::size_t kMaximumExampleLength = 80;
constexpr std::size_t kMinimumWordLength = 2;
constexpr std::size_t kMaximumWordLength = 24;
constexpr std::size_t kMinimumTopLevelLength = 2;
constexpr std::size_t kMaximumTopLevelLength = 24;

using Characters = std::vector<std::string>;

// The text's characters, or none when there are more than `limit`. Pieces are made only for a text short enough
// in bytes, so a long paste is counted and never split.
std::optional<Characters> charactersUpTo(std::string_view text, std::size_t limit) {
    constexpr std::size_t kBytesPerCharacterSplit = 8;
    if (text.size() > limit * kBytesPerCharacterSplit && unicode::graphemeCount(text) > limit) {
        return std::nullopt;
    }
    Characters characters = unicode::graphemes(text);
    if (characters.size() > limit) {
        return std::nullopt;
    }
    return characters;
}

bool isLineBreak(std::string_view character) {
    const std::optional<char32_t> scalar = firstScalarValue(character);
    if (!scalar) {
        return false;
    }
    return (*scalar >= 0x0A && *scalar <= 0x0D) || *scalar == 0x85 || *scalar == 0x2028 || *scalar == 0x2029;
}

bool hasLineBreak(const Characters& characters) {
    return std::any_of(characters.begin(), characters.end(), [](const std::string& c) { return isLineBreak(c); });
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool startsWithAddressPrefix(std::string_view text) {
    const std::string lower = unicode::lowercased(text);
    const std::string_view view = lower;
    return view.starts_with("http://") || view.starts_with("https://") || view.starts_with("www.");
}

bool isTrailingPunctuation(std::string_view character) {
    static constexpr std::array<std::string_view, 11> kPunctuation = {".", ",", "!", "?", ";", ":",
                                                                      ")", "]", "}", "'", "\""};
    return std::find(kPunctuation.begin(), kPunctuation.end(), character) != kPunctuation.end();
}

bool looksLikeDomain(const Characters& all) {
    auto first = all.begin();
    auto last = all.end();
    while (first != last && isTrailingPunctuation(*first)) {
        ++first;
    }
    while (last != first && isTrailingPunctuation(*(last - 1))) {
        --last;
    }
    if (std::find(first, last, ".") == last) {
        return false;
    }
    if (std::any_of(first, last, [](const std::string& c) { return isWhitespace(c) || contains(c, "@"); })) {
        return false;
    }
    std::vector<Characters> pieces(1);
    for (auto it = first; it != last; ++it) {
        if (*it == ".") {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(*it);
        }
    }
    if (pieces.size() < 2 || std::any_of(pieces.begin(), pieces.end(), [](const Characters& p) { return p.empty(); })) {
        return false;
    }
    const Characters& topLevel = pieces.back();
    if (topLevel.size() < kMinimumTopLevelLength || topLevel.size() > kMaximumTopLevelLength ||
        !std::all_of(topLevel.begin(), topLevel.end(), [](const std::string& c) { return isLetter(c); })) {
        return false;
    }
    return std::all_of(pieces.begin(), pieces.end(), [](const Characters& piece) {
        return std::all_of(piece.begin(), piece.end(),
                           [](const std::string& c) { return isLetter(c) || isNumber(c) || c == "-"; });
    });
}

bool mostlyDigits(const Characters& characters) {
    if (characters.empty()) {
        return false;
    }
    const auto numbers = static_cast<std::size_t>(
        std::count_if(characters.begin(), characters.end(), [](const std::string& c) { return isNumber(c); }));
    // numbers / count > 0.3, in whole numbers so that exactly 0.3 stays below.
    return numbers * 10 > characters.size() * 3;
}

bool containsLetter(const Characters& characters) {
    return std::any_of(characters.begin(), characters.end(), [](const std::string& c) { return isLetter(c); });
}

}  // namespace

std::string ImpactPrivacyFilter::normalizedWord(std::string_view text) {
    return unicode::lowercased(unicode::caseFolded(unicode::withoutDiacritics(unicode::trimmed(text))));
}

bool ImpactPrivacyFilter::isDomainLike(std::string_view text) {
    return looksLikeDomain(unicode::graphemes(text));
}

bool ImpactPrivacyFilter::isDigitHeavy(std::string_view text) {
    return mostlyDigits(unicode::graphemes(text));
}

bool ImpactPrivacyFilter::hasLetter(std::string_view text) {
    return containsLetter(unicode::graphemes(text));
}

bool ImpactPrivacyFilter::isExampleTextAllowed(std::string_view text) {
    const std::size_t length = unicode::graphemeCount(text);
    if (length < 1 || length > kMaximumExampleLength) {
        return false;
    }
    const std::string trimmed = unicode::trimmed(text);
    // Split once for every test below: this runs on both sides of every correction.
    const std::optional<Characters> characters = charactersUpTo(trimmed, kMaximumExampleLength);
    if (!characters || characters->empty()) {
        return false;
    }
    return !hasLineBreak(*characters) && !contains(trimmed, "@") && !startsWithAddressPrefix(trimmed) &&
           !looksLikeDomain(*characters) && !mostlyDigits(*characters);
}

bool ImpactPrivacyFilter::isExampleAllowed(std::string_view original, std::string_view replacement) {
    return isExampleTextAllowed(original) && isExampleTextAllowed(replacement);
}

bool ImpactPrivacyFilter::isWordAllowed(std::string_view text) {
    const std::string trimmed = unicode::trimmed(text);
    const std::optional<Characters> characters = charactersUpTo(trimmed, kMaximumWordLength);
    if (!characters || characters->size() < kMinimumWordLength) {
        return false;
    }
    return !hasLineBreak(*characters) && !contains(trimmed, "@") && !startsWithAddressPrefix(trimmed) &&
           !looksLikeDomain(*characters) && !contains(trimmed, "/") && !contains(trimmed, "\\") &&
           !mostlyDigits(*characters) && containsLetter(*characters);
}

bool ImpactPrivacyFilter::isWordPairAllowed(std::string_view original, std::string_view replacement) {
    return isWordAllowed(original) && isWordAllowed(replacement);
}

}  // namespace orv

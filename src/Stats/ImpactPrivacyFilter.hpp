#pragma once

#include <string>
#include <string_view>

namespace orv {

// Which typed texts the statistics may keep at all. Anything that looks like an address, a domain, an e-mail
// address, a path, a number or a multi-line paste stays out, and what may be kept is short. Characters are
// user-perceived characters judged by their first scalar; "trimmed" drops white space and line breaks at both
// ends.
struct ImpactPrivacyFilter {
    // The key a word is counted under: trimmed, without case or diacritics (Ё and ё count as е, й as и).
    static std::string normalizedWord(std::string_view text);
    // A host name: dot-separated pieces of letters, numbers and hyphens ending in 2 to 24 letters. Closing
    // punctuation at either end is ignored.
    static bool isDomainLike(std::string_view text);
    // More than 0.3 of the characters are numbers of any kind.
    static bool isDigitHeavy(std::string_view text);
    static bool hasLetter(std::string_view text);

    // One side of a recent example: 1 to 80 characters before and after trimming, one line, no address,
    // domain or mostly digits.
    static bool isExampleTextAllowed(std::string_view text);
    // Both sides; the typed text is tested first.
    static bool isExampleAllowed(std::string_view original, std::string_view replacement);
    // A counted word: 2 to 24 characters once trimmed, one line, with a letter, no address, domain, path or
    // mostly digits.
    static bool isWordAllowed(std::string_view text);
    static bool isWordPairAllowed(std::string_view original, std::string_view replacement);
};

}  // namespace orv

#include "Engine/CasePatterns.hpp"

#include "Detection/ScriptClasses.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <vector>

namespace orv {

CasePattern casePattern(std::string_view text) {
    std::vector<std::string> letters = unicode::graphemes(text);
    std::erase_if(letters, [](const std::string& character) { return !isLetter(character); });
    if (letters.empty()) {
        return CasePattern::lower;
    }
    const auto upper = [](const std::string& character) { return isUppercaseCharacter(character); };
    const auto lower = [](const std::string& character) { return isLowercaseCharacter(character); };
    if (std::all_of(letters.begin(), letters.end(), upper)) {
        return CasePattern::allCaps;
    }
    if (upper(letters.front()) && std::all_of(letters.begin() + 1, letters.end(), lower)) {
        return CasePattern::capitalized;
    }
    return std::all_of(letters.begin(), letters.end(), lower) ? CasePattern::lower : CasePattern::mixed;
}

std::string applyCasePattern(CasePattern pattern, std::string_view text) {
    switch (pattern) {
        case CasePattern::allCaps: return unicode::uppercased(text);
        case CasePattern::lower: return unicode::lowercased(text);
        case CasePattern::mixed: return std::string(text);
        case CasePattern::capitalized: break;
    }
    std::string result;
    bool capitalizedOne = false;
    for (const std::string& character : unicode::graphemes(text)) {
        if (!capitalizedOne && isLetter(character)) {
            result += unicode::uppercased(character);
            capitalizedOne = true;
        } else {
            result += character;
        }
    }
    return result;
}

}  // namespace orv

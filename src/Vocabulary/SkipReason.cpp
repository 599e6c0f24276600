#include "Vocabulary/SkipReason.hpp"

#include <array>

namespace orv {

std::string_view toString(SkipReason reason) {
    switch (reason) {
        case SkipReason::tooShort: return "tooShort";
        case SkipReason::containsDigits: return "containsDigits";
        case SkipReason::urlLike: return "urlLike";
        case SkipReason::emailLike: return "emailLike";
        case SkipReason::codeLike: return "codeLike";
        case SkipReason::passwordLike: return "passwordLike";
        case SkipReason::noLetters: return "noLetters";
    }
    return "tooShort";
}

template <>
std::optional<SkipReason> fromString<SkipReason>(std::string_view text) {
    static constexpr std::array kAllSkipReasons{
        SkipReason::tooShort, SkipReason::containsDigits, SkipReason::urlLike,   SkipReason::emailLike,
        SkipReason::codeLike, SkipReason::passwordLike,   SkipReason::noLetters,
    };
    return caseNamed(text, kAllSkipReasons);
}

}  // namespace orv

#include "Settings/LanguagePair.hpp"

namespace orv {

std::string_view toString(LanguagePair pair) {
    switch (pair) {
        case LanguagePair::enRu: return "enRu";
    }
    return "enRu";
}

template <>
std::optional<LanguagePair> fromString<LanguagePair>(std::string_view text) {
    return caseNamed(text, kAllLanguagePairs);
}

}  // namespace orv

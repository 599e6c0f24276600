#include "Vocabulary/SuggestedLayout.hpp"

namespace orv {

std::string_view toString(SuggestedLayout layout) {
    switch (layout) {
        case SuggestedLayout::english: return "english";
        case SuggestedLayout::russian: return "russian";
    }
    return "english";
}

template <>
std::optional<SuggestedLayout> fromString<SuggestedLayout>(std::string_view text) {
    return caseNamed(text, kAllSuggestedLayouts);
}

}  // namespace orv

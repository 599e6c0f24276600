#include "Vocabulary/Layout.hpp"

namespace orv {

std::string_view toString(Layout layout) {
    switch (layout) {
        case Layout::en: return "en";
        case Layout::ru: return "ru";
    }
    return "en";
}

template <>
std::optional<Layout> fromString<Layout>(std::string_view text) {
    return caseNamed(text, kAllLayouts);
}

}  // namespace orv

#include "Settings/AutoMode.hpp"

namespace orv {

std::string_view toString(AutoMode mode) {
    switch (mode) {
        case AutoMode::off: return "off";
        case AutoMode::conservative: return "conservative";
        case AutoMode::normal: return "normal";
        case AutoMode::aggressive: return "aggressive";
    }
    return "off";
}

template <>
std::optional<AutoMode> fromString<AutoMode>(std::string_view text) {
    return caseNamed(text, kAllAutoModes);
}

std::string localizedTitle(AutoMode mode, const LocalizedBundle& bundle) {
    std::string_view english;
    switch (mode) {
        case AutoMode::off: english = "Off"; break;
        case AutoMode::conservative: english = "Conservative"; break;
        case AutoMode::normal: english = "Normal"; break;
        case AutoMode::aggressive: english = "Aggressive"; break;
    }
    return bundle.localizedString(english, english);
}

}  // namespace orv

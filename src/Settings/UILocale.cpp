#include "Settings/UILocale.hpp"

namespace orv::UILocale {

std::string current(const UserDefaults& defaults, const SystemLanguages& system) {
    std::string chosen = defaults.string(kUILanguageKey).value_or("");
    return chosen.empty() ? system.currentLocale : chosen;
}

}  // namespace orv::UILocale

#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/Keys/InterfaceSettingsKeys.hpp"
#include "Settings/SystemLanguages.hpp"

#include <string>
#include <string_view>

namespace orv {

// The interface language the user picked: "en", "ru", or empty (missing too) to follow the system. Read
// afresh wherever it matters, so a new choice applies to the next text, locale or noun.
inline constexpr std::string_view kUILanguageKey = InterfaceSettingsKeys::kUILanguage.name;

namespace UILocale {

// The identifier of the locale that dates and the settings window are formatted for: the chosen
// interface language, else the session's own locale.
std::string current(const UserDefaults& defaults, const SystemLanguages& system);

}  // namespace UILocale
}  // namespace orv

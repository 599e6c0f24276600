#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/SystemLanguages.hpp"

#include <cstdint>
#include <string_view>

namespace orv::PluralNouns {

// True when the interface language, or the session's locale when none is chosen, is Russian.
bool isRussianUI(const UserDefaults& defaults, const SystemLanguages& system);

// Whether a count takes the singular: "1 fix", "21 исправление". A verb that agrees with the count follows it.
bool takesOneForm(std::int64_t count, bool russianUI);

// The noun that follows a count in a label, without the count: callers write the count, a space and the
// noun ("21 исправление", "0 fixes"). Russian follows its one/few/many rule, English has the singular
// for 1 only. The nouns are fixed text, not looked up in the string tables.
std::string_view characters(std::int64_t count, bool russianUI);
std::string_view bytes(std::int64_t count, bool russianUI);
std::string_view apps(std::int64_t count, bool russianUI);
std::string_view fixes(std::int64_t count, bool russianUI);
std::string_view savedKeystrokes(std::int64_t count, bool russianUI);
std::string_view entries(std::int64_t count, bool russianUI);
std::string_view pairs(std::int64_t count, bool russianUI);
// As they stand before "ago" ("2 дня назад", "1 неделю назад").
std::string_view daysAgo(std::int64_t count, bool russianUI);
std::string_view weeksAgo(std::int64_t count, bool russianUI);

}  // namespace orv::PluralNouns

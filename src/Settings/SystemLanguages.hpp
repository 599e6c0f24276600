#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// What the user's session says about language, as locale identifiers in the "ru-RU" form.
struct SystemLanguages {
    // Most wanted first.
    std::vector<std::string> preferredLanguages;
    // The locale the session formats for.
    std::string currentLocale;

    bool operator==(const SystemLanguages&) const = default;
};

// One environment variable; nothing when it is not set.
using EnvironmentVariable = std::function<std::optional<std::string>(const char* name)>;

// Read the way the C library picks the language of its messages: the LANGUAGE list first, then the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty. That last one alone is the current locale;
// when none is set the session runs in the "C" locale, and "C" and "POSIX" are English.
SystemLanguages systemLanguages(const EnvironmentVariable& environment);
// From this process's environment, read afresh on every call.
SystemLanguages systemLanguages();

}  // namespace orv

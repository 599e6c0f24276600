#include "Settings/SystemLanguages.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace orv {
namespace {

// "ru_RU.UTF-8" and "sr_RS@latin" name a locale together with its character set or variant; only the
// language and region are wanted. Empty when nothing is left.
std::string localeIdentifier(std::string_view posixName) {
    const std::string_view name = posixName.substr(0, posixName.find_first_of(".@"));
    if (name == "C" || name == "POSIX") {
        return "en";
    }
    std::string identifier(name);
    std::replace(identifier.begin(), identifier.end(), '_', '-');
    return identifier;
}

std::optional<std::string> nonEmpty(const EnvironmentVariable& environment, const char* name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SystemLanguages systemLanguages(const EnvironmentVariable& environment) {
    SystemLanguages languages;
    if (const std::optional<std::string> list = nonEmpty(environment, "LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            std::string identifier = localeIdentifier(rest.substr(0, colon));
            if (!identifier.empty()) {
                languages.preferredLanguages.push_back(std::move(identifier));
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }

    std::optional<std::string> locale = nonEmpty(environment, "LC_ALL");
    if (!locale) {
        locale = nonEmpty(environment, "LC_MESSAGES");
    }
    if (!locale) {
        locale = nonEmpty(environment, "LANG");
    }
    languages.currentLocale = localeIdentifier(locale.value_or("C"));
    if (languages.currentLocale.empty()) {
        languages.currentLocale = "en";
    }

    const std::vector<std::string>& preferred = languages.preferredLanguages;
    if (std::find(preferred.begin(), preferred.end(), languages.currentLocale) == preferred.end()) {
        languages.preferredLanguages.push_back(languages.currentLocale);
    }
    return languages;
}

SystemLanguages systemLanguages() {
    return systemLanguages([](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name)) {
            return std::string(value);
        }
        return std::nullopt;
    });
}

}  // namespace orv

#include "Settings/InterfaceBundle.hpp"

#include "Settings/DesktopTexts.hpp"
#include "Settings/UILocale.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orv {
namespace {

// The language part of an identifier, so that "ru-RU" and "ru_RU" both give "ru". It becomes a resource
// name, so only a plain code is let through: never a path, whatever was stored.
std::optional<std::string> languageCode(std::string_view identifier) {
    std::string code = unicode::caseFolded(identifier.substr(0, identifier.find_first_of("-_")));
    const bool plain = code.size() >= 2 && code.size() <= 8 &&
                       std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!plain) {
        return std::nullopt;
    }
    return code;
}

}  // namespace

LocalizedBundle::LocalizedBundle(const Bundle& main, const UserDefaults& defaults,
                                 SystemLanguagesSource systemLanguages, DesktopVocabulary vocabulary)
    : main_(main), defaults_(defaults), systemLanguages_(std::move(systemLanguages)), vocabulary_(vocabulary) {}

std::string LocalizedBundle::localizedString(std::string_view key, std::string_view value,
                                             std::string_view table) const {
    if (const std::string_view desktopKey = desktopTextKey(key, vocabulary_); desktopKey != key) {
        // The given value is the original platform's wording; the key is the English one of this desktop.
        key = desktopKey;
        value = {};
    }
    if (const Bundle* chosen = chosenLanguageBundle()) {
        // Without a value of its own, a bundle answers a missing key with the key itself.
        std::string text = chosen->localizedString(key, {}, table);
        if (!text.empty() && text != key) {
            return text;
        }
    }
    return main_.localizedString(key, value, table);
}

const Bundle* LocalizedBundle::chosenLanguageBundle() const {
    std::string identifier = defaults_.string(kUILanguageKey).value_or("");
    if (identifier.empty()) {
        const std::vector<std::string> preferred = systemLanguages_().preferredLanguages;
        identifier = preferred.empty() ? "en" : preferred.front();
    }
    const std::optional<std::string> code = languageCode(identifier);
    if (!code) {
        return nullptr;
    }
    auto found = languageBundles_.find(*code);
    if (found == languageBundles_.end()) {
        std::optional<Bundle> bundle;
        const std::optional<std::filesystem::path> folder = main_.pathForResource(*code, "lproj");
        std::error_code error;
        if (folder && std::filesystem::is_directory(*folder, error)) {
            // The folder holds the tables themselves, not localizations of its own.
            bundle.emplace(*folder, std::vector<std::string>{});
        }
        found = languageBundles_.emplace(*code, std::move(bundle)).first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace orv

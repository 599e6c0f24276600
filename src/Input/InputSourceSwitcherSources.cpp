#include "Input/InputSourceSwitcher.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace orv {

namespace {

constexpr std::array<std::string_view, 3> kEnglishIdentifiers = {"com.apple.keylayout.USInternational-PC",
                                                                 "com.apple.keylayout.ABC", "com.apple.keylayout.US"};
constexpr std::array<std::string_view, 2> kRussianIdentifiers = {"com.apple.keylayout.RussianWin",
                                                                 "com.apple.keylayout.Russian"};

bool anyLanguageStartsWith(const KeyboardInputSource& source, std::string_view prefix) {
    return std::ranges::any_of(source.languages,
                               [prefix](const std::string& code) { return code.starts_with(prefix); });
}

// The identifiers of the language's sources, most preferred first.
std::span<const std::string_view> preferredIdentifiers(InputSourceLanguage language) {
    if (language == InputSourceLanguage::english) {
        return kEnglishIdentifiers;
    }
    return kRussianIdentifiers;
}

}  // namespace

std::optional<InputSourceLanguage> InputSourceSwitcher::language(const KeyboardInputSource& source) {
    for (const InputSourceLanguage language : {InputSourceLanguage::english, InputSourceLanguage::russian}) {
        const std::span<const std::string_view> identifiers = preferredIdentifiers(language);
        if (std::ranges::find(identifiers, source.identifier) != identifiers.end()) {
            return language;
        }
    }
    if (anyLanguageStartsWith(source, "ru")) {
        return InputSourceLanguage::russian;
    }
    if (anyLanguageStartsWith(source, "en")) {
        return InputSourceLanguage::english;
    }
    return std::nullopt;
}

std::optional<KeyboardInputSource> InputSourceSwitcher::inputSource(InputSourceLanguage language,
                                                                    const std::vector<KeyboardInputSource>& enabled) {
    // The table's order beats the system's: with ABC and US both enabled, English is ABC.
    for (const std::string_view identifier : preferredIdentifiers(language)) {
        const auto found = std::ranges::find(enabled, identifier, &KeyboardInputSource::identifier);
        if (found != enabled.end()) {
            return *found;
        }
    }
    const auto found = std::ranges::find_if(enabled, [language](const KeyboardInputSource& source) {
        return InputSourceSwitcher::language(source) == language;
    });
    return found == enabled.end() ? std::nullopt : std::optional(*found);
}

}  // namespace orv

#pragma once

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/DesktopVocabulary.hpp"
#include "Settings/SystemLanguages.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Interface texts in the language the user picked in the settings, whatever the system's language, worded for
// the desktop the program runs on. The choice and the system's languages are read on every lookup, so a new
// choice applies to the next text. Main thread only, like Bundle.
class LocalizedBundle {
public:
    using SystemLanguagesSource = std::function<SystemLanguages()>;

    // The bundle and the defaults must outlive this object.
    LocalizedBundle(const Bundle& main, const UserDefaults& defaults, SystemLanguagesSource systemLanguages,
                    DesktopVocabulary vocabulary = DesktopVocabulary::mac);

    // The chosen language's entry for the key in the table ("Localizable" when empty). When that language
    // has no table, or its entry is missing, empty or just the key again, the main bundle answers on its
    // own: its localization, then `value`, then the key. A text that names the original platform's things is
    // read, on the X session, by the key of its wording there, and `value` is not used for it.
    std::string localizedString(std::string_view key, std::string_view value = {}, std::string_view table = {}) const;

    // Whose names the texts and the shortcuts shown with them use.
    DesktopVocabulary vocabulary() const { return vocabulary_; }

private:
    // The tables of the chosen interface language, or nothing when it has none.
    const Bundle* chosenLanguageBundle() const;

    const Bundle& main_;
    const UserDefaults& defaults_;
    SystemLanguagesSource systemLanguages_;
    DesktopVocabulary vocabulary_;
    // Per language code: its folder opened as a bundle, or nothing when the main bundle has no such folder.
    // Kept so that a table is read once, not once per text.
    mutable std::map<std::string, std::optional<Bundle>, std::less<>> languageBundles_;
};

}  // namespace orv

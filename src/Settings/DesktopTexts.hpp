#pragma once

#include "Settings/DesktopVocabulary.hpp"

#include <span>
#include <string_view>

namespace orv {

// An interface text that names the original platform's own things ("this Mac", its Finder, its modifier
// keys), or says what the X session does otherwise, beside the key of the X session's wording for it. Both keys
// are English wordings with their own entries in the string tables.
struct DesktopWording {
    // What the text speaks of: the computer the program runs on (its data, its power, what stays on it), which
    // is this one even where the simulated desktop stands in for the session; the keys typed on, this keyboard's
    // there too; or the session's services, which are the simulated desktop's there.
    enum class Scope { computer, keys, session };

    std::string_view macKey;
    std::string_view x11Key;
    Scope scope;
};

std::span<const DesktopWording> x11Wordings();

// The key a text is looked up by on this desktop: on the X session the key of its wording there when it has
// one, where the simulated desktop stands in for a session that of its wording about the computer or the keys,
// otherwise the key as given.
std::string_view desktopTextKey(std::string_view key, DesktopVocabulary vocabulary);

}  // namespace orv

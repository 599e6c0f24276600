#pragma once

#include "Settings/DesktopVocabulary.hpp"

#include <span>
#include <string_view>

namespace orv {

// An interface text that names the original platform's own things ("this Mac", its Finder, its modifier
// keys), beside the key of the X session's wording for it. Both keys are English wordings with their own
// entries in the string tables.
struct DesktopWording {
    std::string_view macKey;
    std::string_view x11Key;
};

std::span<const DesktopWording> x11Wordings();

// The key a text is looked up by on this desktop: on the X session the key of its wording there when it has
// one, otherwise the key as given.
std::string_view desktopTextKey(std::string_view key, DesktopVocabulary vocabulary);

}  // namespace orv

#pragma once

#include "Platform/InputSources.hpp"

#include <string_view>
#include <vector>

namespace orv {

// The keyboard sources of XKB's layout list, one per group in group order, from the comma-separated layouts
// and variants of the rules names ("us,ru" and ","). A layout's identifier is "xkb:" and its name, with its
// variant in brackets when it has one ("xkb:ru(phonetic)"); its language is the layout's, so "us" and "gb"
// speak "en". XKB has at most four groups; later layouts are not sources.
std::vector<KeyboardInputSource> keyboardSourcesOfLayouts(std::string_view layouts, std::string_view variants);

}  // namespace orv

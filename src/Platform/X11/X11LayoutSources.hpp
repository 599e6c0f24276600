#pragma once

#include "Platform/InputSources.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

namespace orv {

// The keyboard sources of an XKB keyboard, one per group in group order, from the symbols name of its
// description and its number of groups. The rules compose that name from the model's part, the layouts and
// the options' parts: "pc+us+ru(phonetic):2+inet(evdev)+group(alt_shift_toggle)". A layout after the first
// carries its group (":2"); the first is the part before the second group's, or with one group the part after
// the model's. A layout's identifier is "xkb:" and its name, without a vendor's folder ("macintosh_vndr/"),
// with its variant in brackets when it has one ("xkb:ru(phonetic)"); its language is the layout's, so "us" and
// "gb" speak "en". The list stops at the keyboard's last group, or before the first group the name leaves out.
std::vector<KeyboardInputSource> keyboardSourcesOfSymbols(std::string_view symbols, std::size_t groupCount);

}  // namespace orv

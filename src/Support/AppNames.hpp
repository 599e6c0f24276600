#pragma once

#include <string>
#include <string_view>

namespace orv {

// How an application without a known name is called: its identifier's last dot-separated piece, surrounding
// white space trimmed and each word capitalised. "com.tinyspeck.slackmacgap" is "Slackmacgap"; an identifier
// without such a piece is given as it is.
std::string shortAppName(std::string_view bundleID);

}  // namespace orv

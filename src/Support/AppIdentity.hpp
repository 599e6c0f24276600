#pragma once

#include <string_view>

namespace orv {

// The program's identity: the user-defaults domain and the log subsystem are both named by it.
inline constexpr std::string_view kBundleIdentifier = "com.orvelandis.menubar";

}  // namespace orv

#pragma once

#include <string_view>

namespace orv {

// The program's identity: the user-defaults domain and the log subsystem are both named by it.
inline constexpr std::string_view kBundleIdentifier = "com.orvelandis.menubar";

// The class the program's windows carry on an X session (WM_CLASS), by which the desktop matches them to the
// applications menu's entry.
inline constexpr std::string_view kWindowClass = "orvelandis";

}  // namespace orv

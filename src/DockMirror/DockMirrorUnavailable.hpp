#pragma once

#include <string_view>

namespace orv {

// Said where the Dock items and the Dock page would be, on a desktop without a Dock to mirror.
inline constexpr std::string_view kDockMirrorUnavailableMenuLine = "Dock mirror: not available on the X session";
inline constexpr std::string_view kDockMirrorUnavailablePageText =
    "There is no Dock to mirror on the X session, so the Dock mirror is not available there.";

}  // namespace orv

#pragma once

#include <string_view>

namespace orv {

// Posted on the default notification centre by the learned and blocked corrections stores after every
// change, with the store as object; the terms page reloads its lists.
inline constexpr std::string_view kLearnedCorrectionsChangedNotification = "orvelandis.learned-corrections-changed";
inline constexpr std::string_view kNegativeCorrectionsChangedNotification = "orvelandis.negative-corrections-changed";
// Asks the settings window to show its Hotkeys page; no object.
inline constexpr std::string_view kOpenHotkeysScreenNotification = "orvelandis.open-hotkeys-screen";

}  // namespace orv

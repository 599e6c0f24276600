#pragma once

#include "Settings/SettingKey.hpp"

#include <cstdint>

// The keys and defaults of the clipboard history.
namespace orv::ClipboardSettingsKeys {

inline constexpr SettingKey<bool> kHistoryEnabled{"clipboardHistoryEnabled", false};
inline constexpr SettingKey<std::int64_t> kHistoryRetentionDays{"clipboardHistoryRetentionDays", 7};
inline constexpr SettingKey<std::int64_t> kHistoryMaxItems{"clipboardHistoryMaxItems", 50};
// A JSON array of bundle identifiers.
inline constexpr SettingKey<std::string> kHistoryExcludedBundleIDs{"clipboardHistoryExcludedBundleIDs", "[]"};

}  // namespace orv::ClipboardSettingsKeys

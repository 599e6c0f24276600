#pragma once

#include "Settings/SettingKey.hpp"

// The keys and defaults of the notices the program shows.
namespace orv::NoticeSettingsKeys {

inline constexpr SettingKey<bool> kNotificationsEnabled{"notificationsEnabled", true};
inline constexpr SettingKey<bool> kLayoutSwitchNotificationsEnabled{"layoutSwitchNotificationsEnabled", false};
inline constexpr SettingKey<bool> kRoutineCorrectionNotificationsEnabled{"routineCorrectionNotificationsEnabled",
                                                                         false};

}  // namespace orv::NoticeSettingsKeys

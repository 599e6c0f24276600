#pragma once

#include "Settings/SettingKey.hpp"

// The keys and defaults of the program's own windows.
namespace orv::InterfaceSettingsKeys {

inline constexpr SettingKey<bool> kHasOnboarded{"hasOnboarded", false};
// "en", "ru", or empty to follow the system.
inline constexpr SettingKey<std::string> kUILanguage{"uiLanguage", ""};

}  // namespace orv::InterfaceSettingsKeys

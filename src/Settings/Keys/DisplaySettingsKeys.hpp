#pragma once

#include "Settings/SettingKey.hpp"

// The keys and defaults of the displays' treatments.
namespace orv::DisplaySettingsKeys {

inline constexpr SettingKey<bool> kEdrBoostEnabled{"edrBoostEnabled", false};
// A JSON object from display identifier to DisplayVisualModeSettings.
inline constexpr SettingKey<std::string> kVisualModes{"displayVisualModes", "{}"};
inline constexpr SettingKey<bool> kGrayscaleModeEnabled{"grayscaleModeEnabled", false};

}  // namespace orv::DisplaySettingsKeys

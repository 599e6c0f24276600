#pragma once

#include "Settings/SettingKey.hpp"

// The keys and defaults of the correction engine and the keyboard services.
namespace orv::TypingSettingsKeys {

inline constexpr SettingKey<bool> kIsEnabled{"isEnabled", true};
// The stored forms of AutoMode.
inline constexpr SettingKey<std::string> kAutoMode{"autoMode", "conservative"};
inline constexpr SettingKey<std::string> kLastAutoCorrectionMode{"lastAutoCorrectionMode", "conservative"};
inline constexpr SettingKey<bool> kCorrectBeforeSpaceEnabled{"correctBeforeSpaceEnabled", true};
inline constexpr SettingKey<std::string> kLanguagePair{"languagePair", "enRu"};
inline constexpr SettingKey<bool> kLearnedWordsOptIn{"learnedWordsOptIn", true};
inline constexpr SettingKey<bool> kLearnFromManualHotkey{"learnFromManualHotkey", false};
inline constexpr SettingKey<bool> kSwitchInputSourceAfterAutoCorrection{"switchInputSourceAfterAutoCorrection", true};
inline constexpr SettingKey<bool> kNgramModelTieBreakerEnabled{"ngramModelTieBreakerEnabled", true};
// JSON arrays of bundle identifiers.
inline constexpr SettingKey<std::string> kUserBlacklist{"userBlacklistJSON", "[]"};
inline constexpr SettingKey<std::string> kRemovedDefaultBlacklist{"removedDefaultBlacklistJSON", "[]"};
// The stored form of LayoutSwitchTrigger.
inline constexpr SettingKey<std::string> kLayoutSwitchTrigger{"layoutSwitchTrigger", "leftShift"};

}  // namespace orv::TypingSettingsKeys

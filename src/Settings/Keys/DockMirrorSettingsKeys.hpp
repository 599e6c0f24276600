#pragma once

#include "Settings/SettingKey.hpp"

// The keys and defaults of the Dock mirror.
namespace orv::DockMirrorSettingsKeys {

inline constexpr SettingKey<bool> kEnabled{"dockMirrorEnabled", false};
inline constexpr SettingKey<std::string> kTargetDisplay{"dockMirrorTargetDisplay", ""};
inline constexpr SettingKey<std::string> kBehavior{"dockMirrorBehavior", "reserveSpace"};
inline constexpr SettingKey<std::string> kEdge{"dockMirrorEdge", ""};
inline constexpr SettingKey<double> kTileSize{"dockMirrorTileSize", 0.0};
inline constexpr SettingKey<std::string> kMagnification{"dockMirrorMagnification", ""};
inline constexpr SettingKey<double> kBackgroundOpacity{"dockMirrorBackgroundOpacity", 1.0};
inline constexpr SettingKey<bool> kShowsIndicators{"dockMirrorShowsIndicators", true};
inline constexpr SettingKey<bool> kRunningAppsOnly{"dockMirrorRunningAppsOnly", false};
inline constexpr SettingKey<bool> kShowsFolders{"dockMirrorShowsFolders", true};
inline constexpr SettingKey<bool> kShowsTrash{"dockMirrorShowsTrash", true};
inline constexpr SettingKey<double> kEdgeMargin{"dockMirrorEdgeMargin", 8.0};

}  // namespace orv::DockMirrorSettingsKeys

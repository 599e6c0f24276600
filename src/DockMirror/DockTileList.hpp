#pragma once

#include "DockMirror/DockPreferences.hpp"
#include "DockMirror/DockTile.hpp"

#include <vector>

namespace orv {

inline constexpr std::string_view kFinderBundleID = "com.apple.finder";

// The tiles of a Dock copy in the Dock's order: the Finder (when asked for), the pinned applications, the running
// applications no pin claims, the separator, the folders and other items, the Trash. Pins of one application
// are merged by bundle identifier or else by path, ignoring case.
std::vector<DockTileSpec> buildDockTiles(const std::vector<DockEntry>& persistentApps,
                                         const std::vector<DockEntry>& persistentOthers,
                                         const std::vector<RunningAppInfo>& runningApps, bool includeFinder);

}  // namespace orv

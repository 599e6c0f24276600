#pragma once

#include "DockMirror/DockTile.hpp"
#include "Platform/RunningApplications.hpp"

#include <vector>

namespace orv {

// The running applications with the regular activation policy, in the workspace's order, as the tile list takes
// them: named by their own name, else their bundle identifier, else nothing. Agents and background processes,
// the Dock and this program among them, never get a tile.
std::vector<RunningAppInfo> regularRunningApps(const RunningApplications& applications);

}  // namespace orv

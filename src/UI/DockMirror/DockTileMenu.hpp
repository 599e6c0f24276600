#pragma once

#include "DockMirror/DockContextMenu.hpp"
#include "DockMirror/DockTileActions.hpp"

#include <vector>

class QMenu;

namespace orv {

// A tile's context menu as the desktop shows it: the items in order with dividers between groups, and an
// item that stands in for the one before it while Alt (the Mac's Option) is held, as "Force Quit" does for
// "Quit". The lifecycle hears when the menu opens and when it has closed. The menu deletes itself once closed.
QMenu* makeDockTileMenu(const std::vector<DockMenuItem>& items, const DockMenuLifecycle& lifecycle);

}  // namespace orv

#pragma once

#include "DockMirror/DockTile.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv {

enum class DockContextMenuEntry {
    open,
    showInFinder,
    keepInDock,
    removeFromDock,
    moveToTrash,
    hide,
    unhide,
    quit,
    emptyTrash,
    divider
};

// The English title, which is also its key in the string tables; empty for the divider.
std::string_view dockContextMenuTitle(DockContextMenuEntry entry);
// The title of the item that stands in for "Quit" while Option is held.
inline constexpr std::string_view kForceQuitTitle = "Force Quit";

// The entries of an application tile, in menu order. "Keep in Dock" needs the application's file, so it is
// offered only when the tile's URL resolves.
std::vector<DockContextMenuEntry> contextMenuEntries(const DockTileSpec& tile, bool isRunning, bool isHidden,
                                                     bool hasURL);
// The entries of any tile: the application rule above, a folder's and the Trash's own; none for the separator.
std::vector<DockContextMenuEntry> tileMenuEntries(const DockTileSpec& tile, bool isRunning, bool isHidden, bool hasURL);

// Whether the tile is the Finder's, whose menu has no Dock part and no Quit.
bool isFinderTile(const DockTileSpec& tile);

// How an application tile whose application does not run is opened: by its file, or by its bundle identifier.
using DockAppFallbackTarget = std::variant<std::filesystem::path, std::string>;

// What one menu item runs; made only with its handler.
class DockMenuActionTarget {
public:
    explicit DockMenuActionTarget(std::function<void()> handler) : handler_(std::move(handler)) {}
    DockMenuActionTarget() = delete;

    void run() const { handler_(); }

private:
    std::function<void()> handler_;
};

// The menu's delegate: tells its owner when a tile's menu opens and when it has closed.
struct DockMenuLifecycle {
    std::function<void()> onOpen;
    std::function<void()> onClose;

    void menuWillOpen() const {
        if (onOpen) {
            onOpen();
        }
    }
    void menuDidClose() const {
        if (onClose) {
            onClose();
        }
    }
};

}  // namespace orv

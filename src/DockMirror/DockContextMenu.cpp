#include "DockMirror/DockContextMenu.hpp"

#include "DockMirror/DockTileList.hpp"
#include "Support/Unicode.hpp"

namespace orv {

std::string_view dockContextMenuTitle(DockContextMenuEntry entry) {
    switch (entry) {
        case DockContextMenuEntry::open: return "Open";
        case DockContextMenuEntry::showInFinder: return "Show in Finder";
        case DockContextMenuEntry::keepInDock: return "Keep in Dock";
        case DockContextMenuEntry::removeFromDock: return "Remove from Dock";
        case DockContextMenuEntry::moveToTrash: return "Move to Trash";
        case DockContextMenuEntry::hide: return "Hide";
        case DockContextMenuEntry::unhide: return "Show";
        case DockContextMenuEntry::quit: return "Quit";
        case DockContextMenuEntry::emptyTrash: return "Empty Trash\u2026";
        case DockContextMenuEntry::divider: return "";
    }
    return "";
}

bool isFinderTile(const DockTileSpec& tile) {
    return tile.bundleID && unicode::lowercased(*tile.bundleID) == kFinderBundleID;
}

std::vector<DockContextMenuEntry> contextMenuEntries(const DockTileSpec& tile, bool isRunning, bool isHidden,
                                                     bool hasURL) {
    using Entry = DockContextMenuEntry;
    const bool finder = isFinderTile(tile);
    std::vector<Entry> entries;
    if (!isRunning) {
        entries.push_back(Entry::open);
    }
    if (hasURL) {
        entries.push_back(Entry::showInFinder);
    }
    std::vector<Entry> dockPart;
    if (!finder) {
        if (tile.isPinned) {
            dockPart.push_back(Entry::removeFromDock);
        } else if (isRunning && hasURL) {
            dockPart.push_back(Entry::keepInDock);
        }
        if (hasURL) {
            dockPart.push_back(Entry::moveToTrash);
        }
    }
    if (!dockPart.empty()) {
        if (!entries.empty()) {
            entries.push_back(Entry::divider);
        }
        entries.insert(entries.end(), dockPart.begin(), dockPart.end());
    }
    if (isRunning) {
        if (!entries.empty()) {
            entries.push_back(Entry::divider);
        }
        entries.push_back(isHidden ? Entry::unhide : Entry::hide);
        if (!finder) {
            entries.push_back(Entry::quit);
        }
    }
    return entries;
}

std::vector<DockContextMenuEntry> tileMenuEntries(const DockTileSpec& tile, bool isRunning, bool isHidden,
                                                  bool hasURL) {
    using Entry = DockContextMenuEntry;
    switch (tile.kind) {
        case DockTileKind::app: return contextMenuEntries(tile, isRunning, isHidden, hasURL);
        case DockTileKind::folder: {
            std::vector<Entry> entries{Entry::open};
            if (hasURL) {
                entries.push_back(Entry::showInFinder);
            }
            if (tile.isPinned) {
                entries.push_back(Entry::divider);
                entries.push_back(Entry::removeFromDock);
            }
            return entries;
        }
        case DockTileKind::trash: return {Entry::open, Entry::divider, Entry::emptyTrash};
        case DockTileKind::separator: return {};
    }
    return {};
}

}  // namespace orv

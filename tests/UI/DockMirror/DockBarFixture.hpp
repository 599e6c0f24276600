#pragma once

#include "DockMirror/DockBarModel.hpp"

#include <string>
#include <vector>

namespace orv {

// The bar most cases draw: three applications (the Finder running), a separator and the Trash, at tile size 48.
inline DockTileSpec dockTile(std::string id, DockTileKind kind, std::string label, bool running = false) {
    return {.id = std::move(id), .kind = kind, .label = std::move(label), .isRunning = running};
}

inline std::vector<DockRenderTile> threeAppsSeparatorTrash() {
    return {
        {dockTile("app:finder", DockTileKind::app, "Finder", true)},
        {dockTile("app:1", DockTileKind::app, "Mail")},
        {dockTile("app:2", DockTileKind::app, "Notes", true)},
        {dockTile("sep", DockTileKind::separator, "")},
        {dockTile("trash", DockTileKind::trash, "Trash")},
    };
}

inline void setUpBar(DockBarModel& model, std::string orientation = "bottom", double tileSize = 48,
                     std::vector<DockRenderTile> tiles = threeAppsSeparatorTrash()) {
    DockMetrics metrics;
    metrics.tileSize = tileSize;
    metrics.orientation = std::move(orientation);
    model.setMetrics(metrics);
    model.setTiles(std::move(tiles));
}

}  // namespace orv

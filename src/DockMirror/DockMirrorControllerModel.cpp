#include "DockMirror/DockMirrorController.hpp"

#include "DockMirror/DockTileActions.hpp"
#include "DockMirror/DockTileList.hpp"

#include <algorithm>

namespace orv {
namespace {

constexpr double kLargestMagnified = 160;
constexpr double kDefaultMagnification = 1.4;
constexpr double kLeastMagnification = 1.2;
constexpr double kMostMagnification = 2.0;

}  // namespace

DockMetrics DockMirrorController::effectiveMetrics(const DockMetrics& dock, const DockMirrorOptions& options) {
    DockMetrics metrics = dock;
    if (options.edgeOverride) {
        switch (*options.edgeOverride) {
            case DockAxis::bottom: metrics.orientation = "bottom"; break;
            case DockAxis::left: metrics.orientation = "left"; break;
            case DockAxis::right: metrics.orientation = "right"; break;
        }
    }
    if (options.tileSize >= kSmallestTileOverride) {
        const double ratio = dock.tileSize > 0 ? std::clamp(dock.largeSize / dock.tileSize, kLeastMagnification,
                                                            kMostMagnification)
                                               : kDefaultMagnification;
        metrics.tileSize = std::min(options.tileSize, kLargestTileOverride);
        metrics.largeSize = std::min(metrics.tileSize * ratio, kLargestMagnified);
    }
    if (options.magnification) {
        metrics.magnification = *options.magnification;
        if (*options.magnification && metrics.largeSize <= metrics.tileSize) {
            metrics.largeSize = std::min(metrics.tileSize * kDefaultMagnification, kLargestMagnified);
        }
    }
    return metrics;
}

std::vector<DockTileSpec> DockMirrorController::filterTiles(std::vector<DockTileSpec> tiles,
                                                            const DockMirrorOptions& options) {
    std::erase_if(tiles, [&](const DockTileSpec& tile) {
        switch (tile.kind) {
            case DockTileKind::app: return options.runningAppsOnly && !tile.isRunning;
            case DockTileKind::folder: return !options.showsFolders;
            case DockTileKind::trash: return !options.showsTrash;
            case DockTileKind::separator: return false;
        }
        return false;
    });
    const auto has = [&](auto predicate) { return std::ranges::any_of(tiles, predicate); };
    const bool anyApplication = has([](const DockTileSpec& tile) { return tile.kind == DockTileKind::app; });
    const bool anyOther = has([](const DockTileSpec& tile) {
        return tile.kind == DockTileKind::folder || tile.kind == DockTileKind::trash;
    });
    if (!anyApplication || !anyOther) {
        std::erase_if(tiles, [](const DockTileSpec& tile) { return tile.kind == DockTileKind::separator; });
    }
    return tiles;
}

void DockMirrorController::refreshModel() {
    const RawDock dock = readDockPreferences(collaborators_.dockDomain.defaults());
    const std::vector<DockTileSpec> all = buildDockTiles(dock.persistentApps, dock.persistentOthers,
                                                         regularRunningApps(collaborators_.applications), true);
    model_.setMetrics(effectiveMetrics(dock.metrics, options_));
    std::vector<DockRenderTile> tiles;
    for (DockTileSpec& tile : filterTiles(all, options_)) {
        std::optional<std::string> image = icon(tile);
        tiles.push_back({std::move(tile), std::move(image)});
    }
    model_.setTiles(std::move(tiles));
    const DockBarStyle style{options_.backgroundOpacity, options_.showsRunningIndicators};
    if (style != model_.style()) {
        model_.setStyle(style);
    }
    log_.info("refreshModel tiles={} tile={}", logPublic(model_.tiles().size()), logPublic(model_.metrics().tileSize));
}

std::optional<std::string> DockMirrorController::icon(const DockTileSpec& tile) {
    const DesktopFiles& files = collaborators_.files;
    switch (tile.kind) {
        case DockTileKind::folder: return tile.url ? cachedIcon(*tile.url) : std::nullopt;
        case DockTileKind::trash: return cachedIcon(files.trashFolder());
        case DockTileKind::separator: return std::nullopt;
        case DockTileKind::app: break;
    }
    if (tile.url && files.exists(*tile.url)) {
        return cachedIcon(*tile.url);
    }
    if (tile.bundleID) {
        if (const auto installed = collaborators_.applicationBundles.applicationPath(*tile.bundleID)) {
            return cachedIcon(*installed);
        }
    }
    if (tile.pid) {
        // A running application whose file is gone: asked anew each time, as it may come back.
        const auto running = collaborators_.applications.application(*tile.pid);
        if (running && running->bundlePath) {
            return files.iconName(*running->bundlePath);
        }
    }
    return std::nullopt;
}

std::optional<std::string> DockMirrorController::cachedIcon(const std::filesystem::path& path) {
    const auto [entry, added] = iconCache_.try_emplace(path.string());
    if (added) {
        entry->second = collaborators_.files.iconName(path);
    }
    return entry->second;
}

}  // namespace orv

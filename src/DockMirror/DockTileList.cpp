#include "DockMirror/DockTileList.hpp"

#include "DockMirror/DockEntries.hpp"
#include "Support/Unicode.hpp"

#include <unordered_map>

namespace orv {
namespace {

DockTileSpec finderTile() {
    return DockTileSpec{.id = "app:finder",
                        .kind = DockTileKind::app,
                        .label = "Finder",
                        .url = std::filesystem::path("/System/Library/CoreServices/Finder.app"),
                        .bundleID = std::string(kFinderBundleID),
                        .isRunning = true,
                        .pid = std::nullopt,
                        .isPinned = true};
}

std::optional<std::filesystem::path> entryURL(const DockEntry& tileData) {
    const auto fileData = tileData.find("file-data");
    return fileDataURL(fileData == tileData.end() ? nullptr : &fileData->second);
}

std::optional<std::string> entryLabel(const DockEntry& tileData) {
    const auto label = tileData.find("file-label");
    if (label == tileData.end()) {
        return std::nullopt;
    }
    const std::string* text = label->second.getIf<std::string>();
    return text == nullptr ? std::nullopt : std::optional<std::string>(*text);
}

using TileKeys = std::unordered_map<std::string, std::size_t>;

void addPinnedApplications(const std::vector<DockEntry>& persistentApps, std::vector<DockTileSpec>& tiles,
                           TileKeys& keys) {
    for (const DockEntry& entry : persistentApps) {
        const DockEntry* tileData = dockTileData(entry);
        if (tileData == nullptr) {
            continue;
        }
        std::optional<std::filesystem::path> url = entryURL(*tileData);
        std::optional<std::string> bundleID = nonEmptyString(*tileData, "bundle-identifier");
        const std::optional<std::string> key = dockTileKey(bundleID, url);
        if (!key || keys.contains(*key)) {
            continue;
        }
        std::string label = entryLabel(*tileData).value_or(url ? url->stem().string() : std::string());
        keys.emplace(*key, tiles.size());
        tiles.push_back(DockTileSpec{.id = "app:" + std::to_string(tiles.size()),
                                     .kind = DockTileKind::app,
                                     .label = std::move(label),
                                     .url = std::move(url),
                                     .bundleID = std::move(bundleID),
                                     .isRunning = false,
                                     .pid = std::nullopt,
                                     .isPinned = true});
    }
}

// Marks the pinned tile of each running application; the others come back as tiles of their own.
std::vector<DockTileSpec> claimRunningApplications(const std::vector<RunningAppInfo>& runningApps,
                                                   std::vector<DockTileSpec>& tiles, const TileKeys& keys) {
    std::vector<DockTileSpec> unpinned;
    for (const RunningAppInfo& app : runningApps) {
        auto hit = keys.end();
        if (app.bundleID) {
            hit = keys.find("b:" + unicode::lowercased(*app.bundleID));
        }
        if (hit == keys.end() && app.url) {
            hit = keys.find(*dockTileKey(std::nullopt, app.url));
        }
        if (hit != keys.end()) {
            tiles[hit->second].isRunning = true;
            tiles[hit->second].pid = app.pid;
            continue;
        }
        unpinned.push_back(DockTileSpec{.id = "run:" + std::to_string(app.pid),
                                        .kind = DockTileKind::app,
                                        .label = app.name,
                                        .url = app.url,
                                        .bundleID = app.bundleID,
                                        .isRunning = true,
                                        .pid = app.pid,
                                        .isPinned = false});
    }
    return unpinned;
}

void addOthers(const std::vector<DockEntry>& persistentOthers, std::vector<DockTileSpec>& tiles) {
    for (std::size_t index = 0; index < persistentOthers.size(); ++index) {
        const DockEntry* tileData = dockTileData(persistentOthers[index]);
        std::optional<std::filesystem::path> url = tileData ? entryURL(*tileData) : std::nullopt;
        if (!url) {
            continue;
        }
        std::string label = entryLabel(*tileData).value_or(url->filename().string());
        tiles.push_back(DockTileSpec{.id = "other:" + std::to_string(index),
                                     .kind = DockTileKind::folder,
                                     .label = std::move(label),
                                     .url = std::move(url),
                                     .bundleID = std::nullopt,
                                     .isRunning = false,
                                     .pid = std::nullopt,
                                     .isPinned = true});
    }
}

}  // namespace

std::vector<DockTileSpec> buildDockTiles(const std::vector<DockEntry>& persistentApps,
                                         const std::vector<DockEntry>& persistentOthers,
                                         const std::vector<RunningAppInfo>& runningApps, bool includeFinder) {
    std::vector<DockTileSpec> tiles;
    tiles.reserve(persistentApps.size() + persistentOthers.size() + runningApps.size() + 3);
    TileKeys keys;
    if (includeFinder) {
        keys.emplace("b:" + std::string(kFinderBundleID), tiles.size());
        tiles.push_back(finderTile());
    }
    addPinnedApplications(persistentApps, tiles, keys);
    for (DockTileSpec& tile : claimRunningApplications(runningApps, tiles, keys)) {
        tiles.push_back(std::move(tile));
    }
    tiles.push_back(DockTileSpec{.id = "sep", .kind = DockTileKind::separator});
    addOthers(persistentOthers, tiles);
    tiles.push_back(DockTileSpec{.id = "trash", .kind = DockTileKind::trash, .label = "Trash"});
    return tiles;
}

}  // namespace orv

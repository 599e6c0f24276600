#include "DockMirror/DockBarGeometry.hpp"
#include "DockMirror/DockBarModel.hpp"
#include "DockMirror/DockEntries.hpp"
#include "DockMirror/DockTileList.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orv;

// A full Dock that makes 40 tiles: the Finder, 25 pinned applications (8 of them running), 4 running applications
// no pin claims, the separator, 8 folders and the Trash.
struct FullDock {
    FullDock() {
        PropertyListValue::Array apps;
        for (int index = 0; index < 25; ++index) {
            const std::string name = "Application " + std::to_string(index);
            PropertyListValue entry(makePersistentAppEntry("/Applications/" + name + ".app", name,
                                                           "com.example.application" + std::to_string(index)));
            apps.push_back(std::move(entry));
        }
        PropertyListValue::Array others;
        for (int index = 0; index < 8; ++index) {
            PropertyListValue entry(DockEntry{
                {"tile-data", DockEntry{{"file-data", DockEntry{{"_CFURLString", "file:///Users/ann/Folder%20" +
                                                                                     std::to_string(index) + "/"},
                                                                {"_CFURLStringType", 15}}},
                                        {"file-label", "Folder " + std::to_string(index)},
                                        {"file-type", 2}}},
                {"tile-type", "directory-tile"}});
            others.push_back(std::move(entry));
        }
        preferences.set(kPersistentAppsKey, std::move(apps));
        preferences.set(kPersistentOthersKey, std::move(others));
        preferences.set("tilesize", 52);
        preferences.set("largesize", 80);
        preferences.set("magnification", true);
        for (int index = 0; index < 12; ++index) {
            // Every third pinned application runs, and four others.
            const std::string bundleID = index < 8 ? "Com.Example.Application" + std::to_string(index * 3)
                                                   : "com.example.unpinned" + std::to_string(index);
            running.push_back(RunningAppInfo{bundleID, std::filesystem::path("/Applications/" + bundleID + ".app"),
                                             bundleID, 600 + index});
        }
    }

    InMemoryUserDefaults preferences;
    std::vector<RunningAppInfo> running;
};

// One refresh of the copies' model: the Dock's preferences read, the tile list built, the model given its tiles
// and metrics, and the bar's size worked out from them.
void BM_DockModelRefresh(benchmark::State& state) {
    const FullDock dock;
    DockBarModel model;
    for (auto _ : state) {
        const RawDock raw = readDockPreferences(&dock.preferences);
        std::vector<DockTileSpec> tiles = buildDockTiles(raw.persistentApps, raw.persistentOthers, dock.running, true);
        std::vector<DockRenderTile> renderTiles;
        renderTiles.reserve(tiles.size());
        for (DockTileSpec& tile : tiles) {
            renderTiles.push_back(DockRenderTile{std::move(tile), std::nullopt});
        }
        model.setTiles(std::move(renderTiles));
        model.setMetrics(raw.metrics);
        const std::vector<DockTileKind> kinds = model.tileKinds();
        benchmark::DoNotOptimize(DockBarGeometry::barSize(kinds, model.metrics().magnification,
                                                          model.metrics().orientation, model.metrics().tileSize,
                                                          model.metrics().largeSize));
    }
    state.counters["tiles"] = static_cast<double>(model.tiles().size());
}
BENCHMARK(BM_DockModelRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

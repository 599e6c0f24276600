#pragma once

#include "DockMirror/DockPreferences.hpp"

#include <optional>
#include <string>

namespace orv::dock_fixtures {

// An item as the Dock writes it: a file-tile with its URL string (a URL or a plain path), a label when given and a
// bundle identifier when given.
inline DockEntry fileTile(const std::string& urlString, const std::optional<std::string>& label = std::nullopt,
                          const std::optional<std::string>& bundleID = std::nullopt) {
    DockEntry tileData{{"file-data", DockEntry{{"_CFURLString", urlString}, {"_CFURLStringType", 15}}},
                       {"file-type", 41}};
    if (label) {
        tileData.emplace("file-label", *label);
    }
    if (bundleID) {
        tileData.emplace("bundle-identifier", *bundleID);
    }
    return DockEntry{{"tile-data", std::move(tileData)}, {"tile-type", "file-tile"}};
}

inline DockEntry app(const std::string& name, const std::string& bundleID) {
    return fileTile("file:///Applications/" + name + ".app/", name, bundleID);
}

inline DockEntry spacer() { return DockEntry{{"tile-data", DockEntry{}}, {"tile-type", "spacer-tile"}}; }

// A web link in "persistent-others": it names no file, so no copy shows it.
inline DockEntry urlTile() {
    return DockEntry{{"tile-data", DockEntry{{"label", "Example"},
                                             {"url", DockEntry{{"_CFURLString", "https://example.com/"},
                                                               {"_CFURLStringType", 15}}}}},
                     {"tile-type", "url-tile"}};
}

}  // namespace orv::dock_fixtures

#pragma once

#include "DockMirror/DockPreferences.hpp"
#include "Platform/Sim/SimDock.hpp"

#include <optional>
#include <string>

namespace orv::dock_fixtures {

inline DockEntry fileTile(const std::string& urlString, const std::optional<std::string>& label = std::nullopt,
                          const std::optional<std::string>& bundleID = std::nullopt) {
    return SimDock::fileTile(urlString, label, bundleID);
}

inline DockEntry app(const std::string& name, const std::string& bundleID) {
    return fileTile("file:///Applications/" + name + ".app/", name, bundleID);
}

inline DockEntry spacer() {
    return SimDock::spacerTile();
}

inline DockEntry urlTile() {
    return SimDock::webLinkTile();
}

}  // namespace orv::dock_fixtures

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orv {

enum class DockTileKind { app, folder, separator, trash };

// One tile of a Dock copy. `url` is a file URL, kept as its standardized path: the Dock's entries name only
// files, and every comparison is on the path.
struct DockTileSpec {
    std::string id{};
    DockTileKind kind = DockTileKind::app;
    std::string label{};
    std::optional<std::filesystem::path> url{};
    std::optional<std::string> bundleID{};
    bool isRunning = false;
    std::optional<std::int32_t> pid{};
    bool isPinned = false;

    bool operator==(const DockTileSpec&) const = default;
};

// One running application with the regular activation policy, as the tile list takes it.
struct RunningAppInfo {
    std::optional<std::string> bundleID{};
    // Where the application's bundle lies.
    std::optional<std::filesystem::path> url{};
    std::string name{};
    std::int32_t pid = 0;

    bool operator==(const RunningAppInfo&) const = default;
};

}  // namespace orv

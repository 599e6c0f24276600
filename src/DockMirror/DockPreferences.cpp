#include "DockMirror/DockPreferences.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kDefaultTileSize = 48;
constexpr double kSmallestTileSize = 16;
constexpr double kLargestTileSize = 128;
constexpr double kDefaultLargeSize = 64;
constexpr double kLargestMagnifiedSize = 160;

// A number of either stored kind; the Dock writes sizes as integers or reals.
std::optional<double> number(const UserDefaults& dock, std::string_view key) {
    if (const std::optional<double> real = dock.doubleValue(key)) {
        return real;
    }
    if (const std::optional<std::int64_t> integer = dock.integer(key)) {
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

// Not a number, or not above 0 (NaN included), is no size at all.
std::optional<double> positive(std::optional<double> size) {
    if (!size || !(*size > 0)) {
        return std::nullopt;
    }
    return size;
}

std::vector<DockEntry> entries(const UserDefaults& dock, std::string_view key) {
    const std::optional<PropertyListValue::Array> items = dock.array(key);
    return items ? readableDockEntries(*items) : std::vector<DockEntry>{};
}

}  // namespace

std::vector<DockEntry> readableDockEntries(const PropertyListValue::Array& items) {
    std::vector<DockEntry> readable;
    readable.reserve(items.size());
    for (const PropertyListValue& item : items) {
        if (const DockEntry* entry = item.getIf<DockEntry>()) {
            readable.push_back(*entry);
        }
    }
    return readable;
}

RawDock readDockPreferences(const UserDefaults* dock) {
    RawDock raw;
    if (dock == nullptr) {
        return raw;
    }
    raw.persistentApps = entries(*dock, kPersistentAppsKey);
    raw.persistentOthers = entries(*dock, kPersistentOthersKey);

    DockMetrics& metrics = raw.metrics;
    if (const std::optional<double> tileSize = positive(number(*dock, "tilesize"))) {
        metrics.tileSize = std::clamp(*tileSize, kSmallestTileSize, kLargestTileSize);
    } else {
        metrics.tileSize = kDefaultTileSize;
    }
    // Only a stored large size is raised to the tile size; the default stays 64 beside any tile.
    if (const std::optional<double> largeSize = positive(number(*dock, "largesize"))) {
        metrics.largeSize = std::min(std::max(*largeSize, metrics.tileSize), kLargestMagnifiedSize);
    } else {
        metrics.largeSize = kDefaultLargeSize;
    }
    metrics.magnification = dock->boolValue("magnification").value_or(false);
    metrics.orientation = dock->string("orientation").value_or("bottom");
    metrics.showRecents = dock->boolValue("show-recents").value_or(false);
    return raw;
}

}  // namespace orv

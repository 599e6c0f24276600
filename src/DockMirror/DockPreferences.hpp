#pragma once

#include "Platform/Foundation/PropertyListValue.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The Dock's own preferences domain and the keys this program reads; it writes only the two item arrays.
inline constexpr std::string_view kDockDomain = "com.apple.dock";
inline constexpr std::string_view kDockBundleID = "com.apple.dock";
inline constexpr std::string_view kPersistentAppsKey = "persistent-apps";
inline constexpr std::string_view kPersistentOthersKey = "persistent-others";

// One item of the Dock as it stores it: a dictionary with "tile-type" and "tile-data".
using DockEntry = PropertyListValue::Dictionary;

// How the real Dock looks, in points.
struct DockMetrics {
    double tileSize = 48;
    bool magnification = false;
    double largeSize = 64;
    // The Dock's own word: "bottom", "left", "right", or anything it may write one day.
    std::string orientation = "bottom";
    bool showRecents = false;

    bool operator==(const DockMetrics&) const = default;
};

// The domain as read, before the entries are interpreted.
struct RawDock {
    std::vector<DockEntry> persistentApps;
    std::vector<DockEntry> persistentOthers;
    DockMetrics metrics;

    bool operator==(const RawDock&) const = default;
};

// Reads the domain; absent (it could not be opened) gives every default. Never fails: a missing or malformed
// value takes its default.
RawDock readDockPreferences(const UserDefaults* dock);

// The dictionaries of an item array. An element of another type is skipped, never taken as a reason to drop
// the others: the user's pins must not vanish from the copies, nor from the Dock at the next edit.
std::vector<DockEntry> readableDockEntries(const PropertyListValue::Array& items);

}  // namespace orv

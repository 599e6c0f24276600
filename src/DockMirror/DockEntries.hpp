#pragma once

#include "DockMirror/DockPreferences.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace orv {

// The file an entry's "file-data" names: its "_CFURLString" as a file URL, or else taken as a path (so both
// URL strings and plain paths are understood). None for any other shape.
std::optional<std::filesystem::path> fileDataURL(const PropertyListValue* fileData);

// What tells one tile from another in the tile list: "b:" and the lowercased bundle identifier, else "u:" and
// the lowercased standardized path; none without either.
std::optional<std::string> dockTileKey(const std::optional<std::string>& bundleID,
                                       const std::optional<std::filesystem::path>& url);

// Whether the entry denotes that application or item: by bundle identifier ignoring case, else by the exact
// standardized path.
bool dockEntryMatches(const DockEntry& entry, const std::optional<std::filesystem::path>& url,
                      const std::optional<std::string>& bundleID);

// The item array without its first matching entry, or none when no entry matches. Elements that are no
// entries never match and keep their places.
std::optional<PropertyListValue::Array> removingDockEntry(const PropertyListValue::Array& items,
                                                          const std::optional<std::filesystem::path>& url,
                                                          const std::optional<std::string>& bundleID);

// A new "persistent-apps" entry in the Dock's own layout.
DockEntry makePersistentAppEntry(const std::filesystem::path& url, const std::string& label,
                                 const std::optional<std::string>& bundleID);

// The "tile-data" dictionary of an entry; null for an empty entry or one without it.
const DockEntry* dockTileData(const DockEntry& entry);
// A non-empty string under the key; an empty or other value counts as none.
std::optional<std::string> nonEmptyString(const DockEntry& dictionary, std::string_view key);

}  // namespace orv

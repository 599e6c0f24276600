#include "DockMirror/DockEntries.hpp"

#include "Support/FileUrl.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv {

const DockEntry* dockTileData(const DockEntry& entry) {
    const auto tileData = entry.find("tile-data");
    return tileData == entry.end() ? nullptr : tileData->second.getIf<DockEntry>();
}

std::optional<std::string> nonEmptyString(const DockEntry& dictionary, std::string_view key) {
    const auto value = dictionary.find(key);
    if (value == dictionary.end()) {
        return std::nullopt;
    }
    const std::string* text = value->second.getIf<std::string>();
    if (text == nullptr || text->empty()) {
        return std::nullopt;
    }
    return *text;
}

std::optional<std::filesystem::path> fileDataURL(const PropertyListValue* fileData) {
    const DockEntry* dictionary = fileData == nullptr ? nullptr : fileData->getIf<DockEntry>();
    if (dictionary == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::string> text = nonEmptyString(*dictionary, "_CFURLString");
    if (!text) {
        return std::nullopt;
    }
    const std::filesystem::path path = pathOfFileUrl(*text).value_or(std::filesystem::path(*text));
    // A NUL, written or escaped as "%00", would end the path early in every call that takes it, so it would
    // name another file than the one shown.
    if (path.native().find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return standardizedPath(path);
}

std::optional<std::string> dockTileKey(const std::optional<std::string>& bundleID,
                                       const std::optional<std::filesystem::path>& url) {
    if (bundleID && !bundleID->empty()) {
        return "b:" + unicode::lowercased(*bundleID);
    }
    if (url) {
        return "u:" + unicode::lowercased(standardizedPath(*url).string());
    }
    return std::nullopt;
}

bool dockEntryMatches(const DockEntry& entry, const std::optional<std::filesystem::path>& url,
                      const std::optional<std::string>& bundleID) {
    const DockEntry* tileData = dockTileData(entry);
    if (tileData == nullptr) {
        return false;
    }
    if (bundleID && !bundleID->empty() && !tileData->empty()) {
        const std::optional<std::string> entryBundleID = nonEmptyString(*tileData, "bundle-identifier");
        if (entryBundleID && unicode::lowercased(*entryBundleID) == unicode::lowercased(*bundleID)) {
            return true;
        }
    }
    if (!url) {
        return false;
    }
    const auto fileData = tileData->find("file-data");
    const std::optional<std::filesystem::path> entryURL =
        fileDataURL(fileData == tileData->end() ? nullptr : &fileData->second);
    // Exact, letter case included: the Dock's own file system may tell the two apart.
    return entryURL && *entryURL == standardizedPath(*url);
}

std::optional<PropertyListValue::Array> removingDockEntry(const PropertyListValue::Array& items,
                                                          const std::optional<std::filesystem::path>& url,
                                                          const std::optional<std::string>& bundleID) {
    const auto match = std::find_if(items.begin(), items.end(), [&](const PropertyListValue& item) {
        const DockEntry* entry = item.getIf<DockEntry>();
        return entry != nullptr && dockEntryMatches(*entry, url, bundleID);
    });
    if (match == items.end()) {
        return std::nullopt;
    }
    PropertyListValue::Array remaining = items;
    remaining.erase(remaining.begin() + (match - items.begin()));
    return remaining;
}

DockEntry makePersistentAppEntry(const std::filesystem::path& url, const std::string& label,
                                 const std::optional<std::string>& bundleID) {
    DockEntry fileData{{"_CFURLString", fileUrlString(url)}, {"_CFURLStringType", 15}};
    DockEntry tileData{{"file-data", std::move(fileData)}, {"file-label", label}, {"file-type", 41}};
    if (bundleID && !bundleID->empty()) {
        tileData.emplace("bundle-identifier", *bundleID);
    }
    return DockEntry{{"tile-data", std::move(tileData)}, {"tile-type", "file-tile"}};
}

}  // namespace orv

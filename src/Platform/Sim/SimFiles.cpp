#include "Platform/Sim/SimFiles.hpp"

#include <algorithm>
#include <vector>

namespace orv {
namespace {

bool isInside(const std::filesystem::path& item, const std::filesystem::path& folder) {
    const auto [folderEnd, itemAt] = std::mismatch(folder.begin(), folder.end(), item.begin(), item.end());
    return folderEnd == folder.end() && itemAt != item.end();
}

}  // namespace

void SimFiles::addApplication(const std::filesystem::path& bundle, const std::string& bundleIdentifier) {
    items[bundle] = SimFileItem{true, "application:" + bundle.stem().string(), bundleIdentifier};
}

void SimFiles::addFolder(const std::filesystem::path& folder) {
    items[folder] = SimFileItem{true, "folder", {}};
}

std::optional<std::filesystem::path> SimFiles::applicationPath(const std::string& bundleIdentifier) const {
    const auto found = std::ranges::find_if(items, [&](const auto& item) {
        return item.second.bundleIdentifier == bundleIdentifier && !isInside(item.first, trashFolder());
    });
    return found == items.end() ? std::nullopt : std::optional(found->first);
}

bool SimFiles::moveToTrash(const std::filesystem::path& item) {
    if (refusesMovesToTrash || !items.contains(item)) {
        return false;
    }
    std::vector<std::filesystem::path> moving;
    for (const auto& [path, content] : items) {
        if (path == item || isInside(path, item)) {
            moving.push_back(path);
        }
    }
    for (const std::filesystem::path& path : moving) {
        auto node = items.extract(path);
        node.key() = trashFolder() / path.lexically_relative(item.parent_path());
        items.insert(std::move(node));
    }
    return true;
}

std::size_t SimFiles::count(const std::filesystem::path& folder) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(items, [&](const auto& item) { return item.first.parent_path() == folder; }));
}

bool SimFiles::emptyTrash() {
    if (refusesEmptyingTrash) {
        return false;
    }
    std::erase_if(items, [&](const auto& item) { return isInside(item.first, trashFolder()); });
    return true;
}

}  // namespace orv

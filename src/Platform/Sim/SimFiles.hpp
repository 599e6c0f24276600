#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace orv {

struct SimFileItem {
    bool isFolder = false;
    // The icon the file manager shows for it.
    std::string iconName;
    // An application bundle's identifier.
    std::optional<std::string> bundleIdentifier;
};

// The files and folders of the simulated desktop that the program looks at, and the user's Trash, a folder of the
// home. Paths are absolute; a folder's contents are the items under its path.
struct SimFiles {
    std::filesystem::path home = "/Users/user";
    std::map<std::filesystem::path, SimFileItem> items;
    // True makes every move to the Trash fail, leaving the item where it was.
    bool refusesMovesToTrash = false;
    // True makes emptying the Trash fail, leaving what it holds.
    bool refusesEmptyingTrash = false;

    std::filesystem::path trashFolder() const { return home / ".Trash"; }
    void addApplication(const std::filesystem::path& bundle, const std::string& bundleIdentifier);
    void addFolder(const std::filesystem::path& folder);
    std::optional<std::filesystem::path> applicationPath(const std::string& bundleIdentifier) const;
    // Moves the item, with what it holds, into the Trash; false when refused or when there is no such item.
    bool moveToTrash(const std::filesystem::path& item);
    // The items directly in the folder.
    std::size_t count(const std::filesystem::path& folder) const;
    bool emptyTrash();
};

}  // namespace orv

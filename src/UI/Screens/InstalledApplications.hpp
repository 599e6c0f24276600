#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv {

// An application the user can pick: its identifier, which the per-application rules match against the class
// of its windows (the desktop entry's StartupWMClass, else the entry's name without ".desktop"), its name and
// the name of its icon.
struct InstalledApplication {
    std::string identifier;
    std::string name;
    std::string icon;

    bool operator==(const InstalledApplication&) const = default;
};

// What the application picker lists.
class InstalledApplications {
public:
    virtual ~InstalledApplications() = default;

    // Sorted by name, then identifier.
    virtual std::vector<InstalledApplication> applications() const = 0;
};

// The applications of the desktop entries in the "applications" folders of the data folders, the user's
// first: an entry found in an earlier folder hides one with the same entry name in a later one. Entries
// that are hidden, not shown in menus, or not applications are left out, and an entry in a subfolder has
// the subfolder in its name ("kde/konsole.desktop" is "kde-konsole").
class DesktopEntryApplications final : public InstalledApplications {
public:
    // `dataFolders` in the order they are searched; `language` picks a localized name ("ru"), "" none.
    DesktopEntryApplications(std::vector<std::filesystem::path> dataFolders, std::string language);

    // $XDG_DATA_HOME (or ~/.local/share), then $XDG_DATA_DIRS (or /usr/local/share and /usr/share).
    static std::vector<std::filesystem::path> standardDataFolders();

    std::vector<InstalledApplication> applications() const override;

private:
    std::vector<std::filesystem::path> dataFolders_;
    std::string language_;
};

}  // namespace orv

#pragma once

#include "DockMirror/DockAlerts.hpp"
#include "DockMirror/DockContextMenu.hpp"
#include "DockMirror/DockTile.hpp"
#include "Platform/DesktopFiles.hpp"
#include "Platform/Foundation/DefaultsSuite.hpp"
#include "Platform/ApplicationBundles.hpp"
#include "Platform/RunningApplications.hpp"
#include "Platform/Workspace.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// One item of a tile's context menu: its title in the interface language (empty for a divider) and what it runs.
struct DockMenuItem {
    DockContextMenuEntry entry = DockContextMenuEntry::divider;
    std::string title{};
    // None for a divider.
    std::optional<DockMenuActionTarget> target{};
    // Shown in place of the item before it while Option is held ("Force Quit" for "Quit").
    bool isOptionAlternate = false;
};

// The running applications with the regular activation policy, in the workspace's order, as the tile list takes
// them: named by their own name, else their bundle identifier, else nothing. Agents and background processes,
// the Dock and this program among them, never get a tile.
std::vector<RunningAppInfo> regularRunningApps(const RunningApplications& applications);

// What the tiles of the Dock copies do: a click, the context menu and its entries, and the edits of the real
// Dock (pins are added and removed in its preferences, then the Dock is restarted to take them up). Failures end
// an action quietly with one error line in the log. Menu handlers and late completions do nothing once this
// object is gone. Main thread only.
class DockTileActions {
public:
    struct Collaborators {
        DefaultsSuite& dockDomain;
        RunningApplications& applications;
        ApplicationBundles& installedApplications;
        DesktopFiles& files;
        Workspace& workspace;
        DockAlerts& alerts;
        const LocalizedBundle& texts;
    };

    explicit DockTileActions(Collaborators collaborators) : collaborators_(collaborators) {}

    // The running application behind a tile: its process while it lives, else the first regular application with
    // its bundle identifier.
    std::optional<WorkspaceApplication> runningApplication(const DockTileSpec& tile) const;
    // The file a tile stands for: an application's own file while it exists, else where the desktop has the
    // application, else the bundle of its process; a folder's URL; nothing for the separator and the Trash.
    std::optional<std::filesystem::path> resolvedAppURL(const DockTileSpec& tile) const;

    // The tile's menu; empty when no menu opens.
    std::vector<DockMenuItem> buildContextMenu(const DockTileSpec& tile);

    void openTile(const DockTileSpec& tile);
    void openFallback(const DockTileSpec& tile);
    void openApplication(const std::filesystem::path& application);
    void revealInFinder(const std::filesystem::path& item);
    void unhideAndOpen(ProcessId process, const DockTileSpec& tile);

    void keepInDock(const DockTileSpec& tile);
    void removeFromDock(const DockTileSpec& tile);
    // Asks first; the tile leaves the Dock only once its file is in the Trash.
    void moveToTrash(const DockTileSpec& tile);
    void emptyTrash();
    // Makes the Dock take up its edited preferences: it reads them when the system starts it again.
    void relaunchDock();

private:
    std::optional<DockAppFallbackTarget> fallbackTarget(const DockTileSpec& tile) const;
    // The item array under the key as stored, to edit; none (and logged) when the key holds something that is no
    // array, which an edit would overwrite with the user's items lost.
    std::optional<PropertyListValue::Array> editableItems(const UserDefaults& dock, std::string_view key,
                                                          const DockTileSpec& tile) const;
    DockMenuActionTarget handler(std::function<void(DockTileActions&)> action);
    std::string text(std::string_view english) const;

    Collaborators collaborators_;
    Log log_{std::string(kBundleIdentifier), "dock-mirror"};
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv

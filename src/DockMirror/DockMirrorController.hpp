#pragma once

#include "Displays/DisplayNaming.hpp"
#include "DockMirror/DockBarModel.hpp"
#include "DockMirror/DockContextMenu.hpp"
#include "DockMirror/DockMirrorScreens.hpp"
#include "DockMirror/DockMirrorSettings.hpp"
#include "DockMirror/DockMirrorViews.hpp"
#include "DockMirror/DockSpaceReserver.hpp"
#include "DockMirror/DockTileActions.hpp"
#include "Platform/DesktopFiles.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/Foundation/DefaultsSuite.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/ApplicationBundles.hpp"
#include "Platform/PointerLocation.hpp"
#include "Platform/PointerMovements.hpp"
#include "Platform/RunningApplications.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Support/Log.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Signal.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Keeps a copy of the Dock on every target display: follows its settings, the real Dock's preferences, the
// running applications and the screens into the one bar model every copy draws, decides which screens get a
// copy, and keeps other windows out of the copies' strips while they reserve space. Changes that arrive together
// are coalesced into one refresh per turn of the main queue; only a change of the target screens rebuilds the
// copies. Main thread only.
class DockMirrorController final : public DockMirrorControlling {
public:
    struct Collaborators {
        DisplayScreens& screens;
        const PointerLocation& pointer;
        // Each movement looks again for the real Dock's screen and, under auto-hide, at the copies' edges.
        PointerMovements& pointerMovements;
        const LocalizedBundle& texts;
        // The computer's model, for naming its own display; read when a name is needed.
        std::function<MachineModel()> machine;
        // The default centre tells of screen changes, the workspace's of applications, the distributed one of
        // the Dock's preferences.
        NotificationCenter& notifications;
        NotificationCenter& workspaceNotifications;
        NotificationCenter& distributedNotifications;
        MainQueue& mainQueue;
        DefaultsSuite& dockDomain;
        const RunningApplications& applications;
        const ApplicationBundles& applicationBundles;
        const DesktopFiles& files;
        DockMirrorViews& views;
        // What a click on a tile and the entries of its context menu do.
        DockTileActions& tileActions;
        DockSpaceReserver::Collaborators reserver;
    };

    explicit DockMirrorController(Collaborators collaborators);
    DockMirrorController(const DockMirrorController&) = delete;
    DockMirrorController& operator=(const DockMirrorController&) = delete;

    void setPreferredDisplay(std::optional<std::uint32_t> display) override;
    void setBehavior(DockMirrorBehavior behavior) override;
    // Refreshes the model and lays the copies out again; the copies stay.
    void setOptions(const DockMirrorOptions& options) override;
    void setActive(bool active) override;
    void restoreStrandedWindows() override { reserver_.restoreStrandedWindows(); }

    const DockBarModel& model() const { return model_; }
    DockBarModel& model() { return model_; }
    DockSpaceReserver& reserver() { return reserver_; }
    DockMirrorBehavior behavior() const { return behavior_; }
    const DockMirrorOptions& options() const { return options_; }
    bool isActive() const { return active_; }
    // A tile's context menu tells the controller when it opens and closes: nothing moves under an open menu.
    DockMenuLifecycle& menuLifecycle();
    bool contextMenuOpen() const { return contextMenuOpen_; }

    // The screen that shows the real Dock: the first whose visible frame leaves more than 1 point at its
    // bottom, left or right edge. The menu bar at the top plays no part.
    static std::optional<std::size_t> dockScreenIndex(const std::vector<ScreenInfo>& screens);
    // The same, and when the real Dock hides itself (no inset anywhere) under auto-hide the screen under the
    // pointer, else the primary one; under any other behaviour none.
    static std::optional<std::size_t> resolveDockScreenIndex(const std::vector<ScreenInfo>& screens,
                                                             std::optional<Point> pointer, DockMirrorBehavior behavior);
    // The preferred screen alone when it exists, else every screen when there are two or more.
    static std::vector<std::size_t> targetScreenIndices(const std::vector<ScreenInfo>& screens,
                                                        std::optional<std::size_t> preferredIndex);
    // One display's menu name: the computer's own display after the computer, every other as external.
    // `referenceID` is the first built-in display among the choices, else the main display.
    static DockDisplayChoice displayChoice(DisplayId id, std::string_view localizedName, bool isBuiltin,
                                           DisplayId referenceID, const MachineModel& machine,
                                           const LocalizedBundle& texts);
    // The real Dock's metrics as the copies show them under these options.
    static DockMetrics effectiveMetrics(const DockMetrics& dock, const DockMirrorOptions& options);
    // The tiles these options show; a separator stays only between applications and folders or the Trash.
    static std::vector<DockTileSpec> filterTiles(std::vector<DockTileSpec> tiles, const DockMirrorOptions& options);

    // The displays that can carry a copy: every connected one, when there are two or more.
    std::set<DisplayId> availableDisplayIDs() const;
    std::vector<DockDisplayChoice> displayChoices() const;
    // The summary the Dock page shows for these settings.
    DockMirrorStatus computeStatus(std::optional<DisplayId> preferredDisplay, bool isEnabled,
                                   DockMirrorBehavior behavior) const;

private:
    struct Mirror {
        DisplayScreen screen;
        bool revealed = false;
        // Where the visual panel sits now: behind windows it rises while hovered.
        int visualLevel = 0;
    };

    // Lifecycle and coalescing.
    void reload();
    void scheduleRefresh();
    void performScheduledRefresh();
    void relayoutLater();
    void relayoutMirrors();
    void startObserving();
    void stopObserving();

    // The model.
    void refreshModel();
    std::optional<std::string> icon(const DockTileSpec& tile);
    std::optional<std::string> cachedIcon(const std::filesystem::path& path);

    // The copies.
    std::vector<DisplayScreen> targetScreens() const;
    std::optional<DisplayId> currentDockDisplayID() const;
    void rebuildPanels();
    void teardownMirrors();
    void layoutMirror(std::size_t index, bool animated = false);
    // Where a copy's visual panel stands on its screen, shown or auto-hidden.
    Rect visualFrame(const DisplayScreen& screen, bool shown) const;
    DockCopyHandlers copyHandlers();
    void applyBehaviorToCopies();
    void handleHoverChanged(bool hovering, std::size_t copy);
    void updateReservedStrips();

    // The auto-hide reveal, and the real Dock followed from screen to screen.
    void installRevealMonitors();
    void updateReveal();

    static std::vector<ScreenInfo> screenInfos(const std::vector<DisplayScreen>& screens);
    std::optional<std::size_t> dockScreenOf(const std::vector<DisplayScreen>& screens,
                                            DockMirrorBehavior behavior) const;
    // The display named after the computer when none is built in.
    DisplayId referenceDisplay(const std::vector<DisplayScreen>& screens) const;

    Collaborators collaborators_;
    DockBarModel model_;
    std::vector<Mirror> mirrors_;
    bool active_ = false;
    bool refreshScheduled_ = false;
    std::optional<DisplayId> preferredDisplayID_;
    DockMirrorBehavior behavior_ = DockMirrorBehavior::autoHide;
    DockMirrorOptions options_;
    DockSpaceReserver reserver_;
    // Icons by file path; kept until the copies go.
    std::map<std::string, std::optional<std::string>> iconCache_;
    Log log_{"com.orvelandis.menubar", "dock-mirror"};
    std::vector<Subscription> observers_;
    std::optional<DockMenuLifecycle> menuLifecycle_;
    // Watches the pointer while there are copies.
    Subscription revealMonitor_;
    std::optional<DisplayId> lastDockScreenID_;
    bool contextMenuOpen_ = false;
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
    // Lives as long as the current copies: a late hover of copies since removed finds it gone.
    std::shared_ptr<char> copiesLiveness_;
};

}  // namespace orv

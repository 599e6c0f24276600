#pragma once

#include "DockMirror/DockBarModel.hpp"
#include "DockMirror/DockContextMenu.hpp"
#include "DockMirror/DockMirrorSettings.hpp"
#include "DockMirror/DockTileActions.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Support/Geometry.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace orv {

// Where one copy's two panels stand, in window coordinates (origin at the lower left of the main screen, y
// growing upward).
struct DockCopyPlacement {
    // The copy on the real Dock's screen: both panels ordered out, its hover and press reset. It stays a copy:
    // the Dock may move on.
    bool orderedOut = false;
    // The bar with the room its magnified icons and its label take.
    Rect visualFrame{};
    // The bar's tile strip along the screen edge, within the visual frame: where the copy takes the pointer.
    Rect inputFrame{};
    // Slides there (the auto-hide reveal); every other layout jumps.
    bool animated = false;
    // Auto-hidden and in. Just past one screen's edge may lie on its neighbour, where the panels would show and
    // take clicks: once they arrive they leave the screens altogether, and they come back to the frames above
    // before the next slide out.
    bool parked = false;
    // Behind windows orders the panels front as any window; every other behaviour to the front of everything.
    bool frontRegardless = true;

    bool operator==(const DockCopyPlacement&) const = default;
};

// How long the auto-hide slide takes, in seconds.
inline constexpr double kDockRevealSlideDuration = 0.18;

// The window level the panels of a behaviour sit at: whether they float, and how high.
struct DockPanelLevel {
    bool floating = true;
    int level = 0;

    bool operator==(const DockPanelLevel&) const = default;
};
inline constexpr int kFloatingWindowLevel = 3;
inline constexpr int kBelowNormalWindowLevel = -1;
inline constexpr int kDockWindowLevel = 20;
DockPanelLevel dockPanelLevel(DockMirrorBehavior behavior);

// What the copies tell the controller. Each handler holds the controller weakly and does nothing once it is gone.
struct DockCopyHandlers {
    // A click on a tile, a separator's included (it does nothing).
    std::function<void(const DockTileSpec&)> tap;
    // A tile's context menu; empty when no menu opens.
    std::function<std::vector<DockMenuItem>(const DockTileSpec&)> menu;
    // Told when a tile's menu opens and when it has closed.
    DockMenuLifecycle menuLifecycle;
    // The pointer came onto a tile of copy `copy` (true) or left the tiles (false).
    std::function<void(std::size_t copy, bool hovering)> hoverChanged;
};

// The copies' panels, as the controller drives them. Every copy draws the one bar model it is given and writes
// its hover and press into it. Main thread only.
class DockMirrorViews {
public:
    virtual ~DockMirrorViews() = default;

    // One copy per screen, in order, its panels at the behaviour's level, not yet placed. The model and the
    // handlers outlive the copies.
    virtual void makeCopies(const std::vector<DisplayScreen>& screens, DockMirrorBehavior behavior,
                            DockBarModel& model, const DockCopyHandlers& handlers) = 0;
    // Orders every copy out, resets its hover and press, and drops it.
    virtual void removeCopies() = 0;
    // The floating flag and window level of the behaviour, for both panels of every copy.
    virtual void applyBehavior(DockMirrorBehavior behavior) = 0;
    // Places one copy.
    virtual void layOut(std::size_t copy, const DockCopyPlacement& placement) = 0;
    // Moves one copy's visual panel alone to another level: behind windows, a hovered copy rises above them.
    virtual void setVisualPanelLevel(std::size_t copy, int level) = 0;
};

}  // namespace orv

#pragma once

#include "DockMirror/DockBarModel.hpp"
#include "DockMirror/DockTileActions.hpp"
#include "Support/Geometry.hpp"
#include "Support/Scheduler.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// How long a press on a tile waits before it opens the tile's menu, in seconds.
inline constexpr double kDockPressAndHoldDelay = 0.55;

// What the pointer does over one copy's tile strip: hover with its tool tip, press, click, and the context menu
// (a right click, a click with Control, or a press held still). It writes the hover and press into the shared
// bar model, each only when it changes, and leaves what a click or a menu entry does to its callbacks. Points are
// in the input view's coordinates: origin at the bottom left, y growing upward. Main thread only.
class DockBarInteraction {
public:
    struct Callbacks {
        std::function<void(const DockTileSpec&)> tap;
        // The tile's menu; empty when none opens.
        std::function<std::vector<DockMenuItem>(const DockTileSpec&)> menu;
        // Shows the menu at the point; it tells its own opening and closing.
        std::function<void(std::vector<DockMenuItem>, Point)> popUpMenu;
        // The pointer came onto a tile (true) or left the tiles (false).
        std::function<void(bool)> hoverChanged;
    };

    // The model and the scheduler outlive the interaction.
    DockBarInteraction(DockBarModel& model, Scheduler& scheduler, Callbacks callbacks);
    ~DockBarInteraction();
    DockBarInteraction(const DockBarInteraction&) = delete;
    DockBarInteraction& operator=(const DockBarInteraction&) = delete;

    void setBounds(double width, double height);
    std::optional<DockTileSpec> tileAt(Point point) const;

    void mouseMoved(Point point);
    // A drag only moves the hover: tiles are not dragged, and the pressed tile stays.
    void mouseDragged(Point point);
    void mouseDown(Point point, bool controlHeld);
    void mouseUp(Point point);
    void rightMouseDown(Point point);
    void mouseExited();
    void presentContextMenu(Point point);
    // Ends the press and the pending hold, and unless `keepHover`, the hover too.
    void resetInteraction(bool keepHover);

    // The tile's name while the pointer rests on a named tile.
    const std::optional<std::string>& toolTip() const { return toolTip_; }
    bool hoverActive() const { return hoverActive_; }

private:
    void updateHover(Point point);
    // Tells the owner when the pointer comes onto the tiles or leaves them.
    void setHoverActive(bool active);
    void cancelHold();

    DockBarModel& model_;
    Scheduler& scheduler_;
    Callbacks callbacks_;
    double width_ = 0;
    double height_ = 0;
    std::optional<std::string> toolTip_;
    bool hoverActive_ = false;
    std::shared_ptr<Cancellable> pressAndHold_;
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

// Takes the hover, its label and the press off the model, each only when set: a copy that goes or hides leaves
// nothing magnified behind on the others.
void clearDockInteractionState(DockBarModel& model);

}  // namespace orv

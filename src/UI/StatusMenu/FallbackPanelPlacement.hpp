#pragma once

#include "Support/Geometry.hpp"

#include "UI/StatusMenu/StatusMenuDisplays.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {

// One on-screen window as the window list reports it. Bounds are global with the origin at the primary
// display's top left and y growing downward.
struct ListedWindow {
    std::optional<std::string> ownerName{};
    std::optional<std::int64_t> ownerPID{};
    std::optional<std::int64_t> layer{};
    std::optional<std::string> name{};
    std::optional<Rect> bounds{};
};

// A numbered screen; frames have their origin at the primary display's bottom left, y growing upward.
struct FallbackScreen {
    DisplayID id = 0;
    Rect frame{};
    // The frame without the menu bar and the Dock.
    Rect visibleFrame{};
};

// Where the small buttons that stand in for a hidden status item go: just left of the other status items
// in each screen's menu bar, clear of the front application's menus.
namespace FallbackPanelPlacement {

inline constexpr std::int64_t kStatusItemLayer = 25;
inline constexpr double kLargestItemWidth = 220;

// Whether the program's own status item is among the windows: its layer, owner and one of its names.
bool isStatusItemOnScreen(const std::vector<ListedWindow>& windows, const std::set<std::string>& statusItemNames);

// The bounds of what look like other programs' status items in this screen's menu bar, in list order.
std::vector<Rect> occupiedStatusItemFrames(const std::vector<ListedWindow>& windows, std::int64_t ownPID,
                                           const Rect& screenFrame, double menuBarHeight, double primaryTop);

// The median width of the plausible status items; the menu-bar height (a square) without any.
double fallbackPanelWidth(double menuBarHeight, std::vector<double> widths);

// None where the panel would collide with the application menus, or, without their width, cross the
// middle of the screen.
std::optional<Rect> fallbackPanelFrame(const Rect& screenFrame, double menuBarHeight, const std::vector<Rect>& occupied,
                                       std::optional<double> menuWidth);

// The screen holding the front application's frontmost sizeable window.
std::optional<DisplayID> activeDisplayID(double primaryTop, std::optional<std::int64_t> frontPID,
                                         const std::vector<ListedWindow>& windows,
                                         const std::vector<FallbackScreen>& screens);

}  // namespace FallbackPanelPlacement

// Where one screen's panel goes, and whether that screen holds the front application's window.
struct FallbackPanelSpot {
    DisplayID id = 0;
    Rect frame{};
    bool isActive = true;

    bool operator==(const FallbackPanelSpot&) const = default;
};

// Places a panel on every screen that has room for one, remembering which screen last held the front
// application's window until another one does.
class FallbackPanelPlanner {
public:
    struct Inputs {
        // None where the desktop lists no windows: each screen then gets a square panel at the right end
        // of its top bar, as there are no other status items to line up with.
        std::optional<std::vector<ListedWindow>> windows{};
        // The first screen is the primary one.
        std::vector<FallbackScreen> screens{};
        std::int64_t ownPID = 0;
        std::optional<std::int64_t> frontPID{};
        std::optional<double> menuWidth{};
        double statusBarThickness = 0;
    };

    std::vector<FallbackPanelSpot> plan(const Inputs& inputs);
    void reset() { activeDisplay_.reset(); }

private:
    std::optional<DisplayID> activeDisplay_{};
};

// One press can arrive twice, through the panel's button and through the global mouse monitor: a second
// press within 0.2 s of the last accepted one is the same press.
class FallbackClickFilter {
public:
    static constexpr double kWindow = 0.2;

    // Whether a press at this event time (seconds) is a new one; a new one is remembered.
    bool accept(double timestamp);
    void reset() { last_.reset(); }

private:
    std::optional<double> last_{};
};

}  // namespace orv

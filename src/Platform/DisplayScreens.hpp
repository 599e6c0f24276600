#pragma once

#include "Platform/BoostOverlays.hpp"
#include "Platform/DisplayId.hpp"
#include "Support/Geometry.hpp"
#include "Support/Signal.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// One screen of the desktop, as the screen list gives it.
struct DisplayScreen {
    DisplayId id = 0;
    std::string localizedName;
    bool isBuiltin = false;
    // None when the screen tells nothing about extended dynamic range.
    std::optional<ScreenHeadroom> headroom;
    // Where the screen stands, in the desktop's window coordinates: origin at the lower left of the main
    // screen, y growing upward. The visible frame leaves out the menu bar and the Dock.
    Rect frame{};
    Rect visibleFrame{};
    // The same screen in display coordinates: origin at the top left of the main screen, y growing downward,
    // as other applications' window frames are given.
    Rect bounds{};

    bool operator==(const DisplayScreen&) const = default;
};

// What tells one monitor from another across restarts: its UUID where the system gives one, else the numbers
// from its EDID.
struct DisplayIdentity {
    std::optional<std::string> uuid;
    std::uint32_t vendor = 0;
    std::uint32_t model = 0;
    std::uint32_t serial = 0;

    bool operator==(const DisplayIdentity&) const = default;
};

// Posted on the default notification centre, on the main thread, when a screen's size, arrangement or
// colour range changed.
inline constexpr const char* kScreenParametersChangedNotification = "applicationDidChangeScreenParameters";

// What changed in one display reconfiguration; a change may carry several of these bits.
namespace DisplayChange {
inline constexpr std::uint32_t added = 0x10;
inline constexpr std::uint32_t removed = 0x20;
inline constexpr std::uint32_t enabled = 0x100;
inline constexpr std::uint32_t disabled = 0x200;
}  // namespace DisplayChange

class DisplayScreens {
public:
    using ReconfigurationCallback = std::function<void(DisplayId display, std::uint32_t changes)>;

    virtual ~DisplayScreens() = default;
    // In the order of the desktop's screen list.
    virtual std::vector<DisplayScreen> screens() = 0;
    virtual bool isBuiltin(DisplayId display) = 0;
    virtual DisplayId mainDisplay() = 0;
    virtual DisplayIdentity identity(DisplayId display) = 0;
    // Called on whichever thread the system reports the change on, once per display and change.
    [[nodiscard]] virtual Subscription observeReconfiguration(ReconfigurationCallback callback) = 0;
};

}  // namespace orv

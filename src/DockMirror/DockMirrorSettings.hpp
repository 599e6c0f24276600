#pragma once

#include "Settings/SettingsStore.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

// The screen edge the Dock copies sit on.
enum class DockAxis { bottom, left, right };
// "bottom", "left" or "right"; any other text follows the real Dock.
std::optional<DockAxis> dockAxisFromOrientation(std::string_view orientation);

enum class DockMirrorBehavior { autoHide, behindWindows, reserveSpace, onTop };
inline constexpr std::array<DockMirrorBehavior, 4> kDockMirrorBehaviors = {
    DockMirrorBehavior::autoHide, DockMirrorBehavior::behindWindows, DockMirrorBehavior::reserveSpace,
    DockMirrorBehavior::onTop};
// Exact case names only.
std::optional<DockMirrorBehavior> dockMirrorBehaviorFromRaw(std::string_view raw);
// The stored raw value: the case name.
std::string_view toString(DockMirrorBehavior behavior);
// The English label, which is also its key in the string tables.
std::string_view label(DockMirrorBehavior behavior);

// The copies' own tile size, in points: below the smallest they take the real Dock's.
inline constexpr double kSmallestTileOverride = 16;
inline constexpr double kLargestTileOverride = 128;

// How the Dock copies look; none or 0 in a field follows the real Dock.
struct DockMirrorOptions {
    std::optional<DockAxis> edgeOverride;
    double tileSize = 0;
    std::optional<bool> magnification;
    double backgroundOpacity = 1.0;
    bool showsRunningIndicators = true;
    bool runningAppsOnly = false;
    bool showsFolders = true;
    bool showsTrash = true;
    double edgeMargin = 8.0;

    bool operator==(const DockMirrorOptions&) const = default;
};

// The options as the settings hold them, each value brought into its range.
DockMirrorOptions dockMirrorOptionsFromSettings(const SettingsStore& settings);
// A decimal display number; text that is not one names no display.
std::optional<std::uint32_t> preferredDockDisplay(std::string_view raw);
// The whole text as an unsigned 32-bit decimal number, as displays and windows are numbered; none for anything else.
std::optional<std::uint32_t> decimalNumber(std::string_view text);
// The behaviour the text names, or reserving space when it names none.
DockMirrorBehavior dockMirrorBehaviorOrDefault(std::string_view raw);

// The Dock copies, as the application delegate keeps them in step with the settings.
class DockMirrorControlling {
public:
    virtual ~DockMirrorControlling() = default;

    virtual void setPreferredDisplay(std::optional<std::uint32_t> display) = 0;
    virtual void setBehavior(DockMirrorBehavior behavior) = 0;
    virtual void setOptions(const DockMirrorOptions& options) = 0;
    virtual void setActive(bool active) = 0;
    // Puts back the windows an earlier run moved out of the copies' strips and left there; once per launch,
    // before the settings are first applied.
    virtual void restoreStrandedWindows() = 0;
};

}  // namespace orv

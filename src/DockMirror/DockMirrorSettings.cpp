#include "DockMirror/DockMirrorSettings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orv {

namespace {

constexpr double kFaintestBackground = 0.2;
constexpr double kWidestEdgeMargin = 32;

// NaN from a damaged file falls to the low end rather than through every comparison.
double clampedOrLowest(double value, double lowest, double highest) {
    return std::isnan(value) ? lowest : std::clamp(value, lowest, highest);
}

}  // namespace

std::optional<DockAxis> dockAxisFromOrientation(std::string_view orientation) {
    if (orientation == "bottom") {
        return DockAxis::bottom;
    }
    if (orientation == "left") {
        return DockAxis::left;
    }
    if (orientation == "right") {
        return DockAxis::right;
    }
    return std::nullopt;
}

std::optional<DockMirrorBehavior> dockMirrorBehaviorFromRaw(std::string_view raw) {
    for (const DockMirrorBehavior behavior : kDockMirrorBehaviors) {
        if (raw == toString(behavior)) {
            return behavior;
        }
    }
    return std::nullopt;
}

std::string_view toString(DockMirrorBehavior behavior) {
    switch (behavior) {
        case DockMirrorBehavior::autoHide: return "autoHide";
        case DockMirrorBehavior::behindWindows: return "behindWindows";
        case DockMirrorBehavior::reserveSpace: return "reserveSpace";
        case DockMirrorBehavior::onTop: return "onTop";
    }
    return "autoHide";
}

std::string_view label(DockMirrorBehavior behavior) {
    switch (behavior) {
        case DockMirrorBehavior::autoHide: return "Auto-hide";
        case DockMirrorBehavior::behindWindows: return "Behind windows";
        case DockMirrorBehavior::reserveSpace: return "Reserve space";
        case DockMirrorBehavior::onTop: return "Keep on top";
    }
    return "Auto-hide";
}

DockMirrorBehavior dockMirrorBehaviorOrDefault(std::string_view raw) {
    return dockMirrorBehaviorFromRaw(raw).value_or(DockMirrorBehavior::reserveSpace);
}

std::optional<std::uint32_t> decimalNumber(std::string_view text) {
    std::uint32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::uint32_t> preferredDockDisplay(std::string_view raw) { return decimalNumber(raw); }

DockMirrorOptions dockMirrorOptionsFromSettings(const SettingsStore& settings) {
    DockMirrorOptions options;
    options.edgeOverride = dockAxisFromOrientation(settings.dockMirrorEdgeRaw());
    const double tile = settings.dockMirrorTileSize();
    options.tileSize = tile >= kSmallestTileOverride ? std::min(tile, kLargestTileOverride) : 0;
    const std::string magnification = settings.dockMirrorMagnificationRaw();
    if (magnification == "on") {
        options.magnification = true;
    } else if (magnification == "off") {
        options.magnification = false;
    }
    options.backgroundOpacity = clampedOrLowest(settings.dockMirrorBackgroundOpacity(), kFaintestBackground, 1.0);
    options.showsRunningIndicators = settings.dockMirrorShowsIndicators();
    options.runningAppsOnly = settings.dockMirrorRunningAppsOnly();
    options.showsFolders = settings.dockMirrorShowsFolders();
    options.showsTrash = settings.dockMirrorShowsTrash();
    options.edgeMargin = clampedOrLowest(settings.dockMirrorEdgeMargin(), 0, kWidestEdgeMargin);
    return options;
}

}  // namespace orv

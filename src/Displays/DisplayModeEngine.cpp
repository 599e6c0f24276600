#include "Displays/DisplayModeEngine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace orv::DisplayModeEngine {
namespace {

ModeInfo infoOf(const DisplayMode& mode) {
    const double rate = std::isfinite(mode.refreshRate) ? std::round(mode.refreshRate) : 0.0;
    return {mode.width, mode.height, mode.pixelWidth, mode.pixelHeight,
            static_cast<int>(std::clamp(rate, 0.0, 1000.0))};
}

std::int64_t area(int width, int height) {
    return static_cast<std::int64_t>(width) * height;
}

bool replaces(const ModeInfo& later, const ModeInfo& kept) {
    if (later.isHiDPI() != kept.isHiDPI()) {
        return later.isHiDPI();
    }
    return later.refresh > kept.refresh;
}

}  // namespace

std::vector<std::pair<DisplayMode, ModeInfo>> modes(DisplayModes& displayModes, DisplayId display) {
    const auto all = displayModes.allModes(display);
    return all ? modes(*all) : std::vector<std::pair<DisplayMode, ModeInfo>>{};
}

std::vector<std::pair<DisplayMode, ModeInfo>> modes(const std::vector<DisplayMode>& all) {
    std::vector<std::pair<DisplayMode, ModeInfo>> kept;
    std::map<std::string, std::size_t> byPointSize;
    for (const DisplayMode& mode : all) {
        if (!mode.usableForDesktop) {
            continue;
        }
        const ModeInfo info = infoOf(mode);
        const std::string key = std::to_string(info.width) + "x" + std::to_string(info.height);
        const auto [slot, added] = byPointSize.try_emplace(key, kept.size());
        if (added) {
            kept.emplace_back(mode, info);
        } else if (replaces(info, kept[slot->second].second)) {
            kept[slot->second] = {mode, info};
        }
    }
    std::ranges::stable_sort(kept, [](const auto& a, const auto& b) {
        const auto areaA = area(a.second.width, a.second.height);
        const auto areaB = area(b.second.width, b.second.height);
        return areaA != areaB ? areaA < areaB : a.second.width < b.second.width;
    });
    return kept;
}

int currentModeIndex(const std::optional<DisplayMode>& current, const std::vector<ModeInfo>& modes) {
    if (!current || modes.empty()) {
        return 0;
    }
    const auto same = std::ranges::find_if(
        modes, [&](const ModeInfo& mode) { return mode.width == current->width && mode.height == current->height; });
    if (same != modes.end()) {
        return static_cast<int>(same - modes.begin());
    }
    const auto currentArea = area(current->width, current->height);
    int nearest = 0;
    auto nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const auto distance = std::abs(area(modes[i].width, modes[i].height) - currentArea);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

}  // namespace orv::DisplayModeEngine

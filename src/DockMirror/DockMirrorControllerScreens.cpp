#include "DockMirror/DockMirrorController.hpp"

#include <algorithm>

namespace orv {

namespace {

// A Dock narrower than this is no Dock: the frames of a screen may differ by rounding.
constexpr double kDockInsetThreshold = 1;

}  // namespace

std::optional<std::size_t> DockMirrorController::dockScreenIndex(const std::vector<ScreenInfo>& screens) {
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const Rect& frame = screens[index].frame;
        const Rect& visible = screens[index].visibleFrame;
        if (visible.y - frame.y > kDockInsetThreshold || visible.x - frame.x > kDockInsetThreshold ||
            frame.maxX() - visible.maxX() > kDockInsetThreshold) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> DockMirrorController::resolveDockScreenIndex(const std::vector<ScreenInfo>& screens,
                                                                        std::optional<Point> pointer,
                                                                        DockMirrorBehavior behavior) {
    if (const auto found = dockScreenIndex(screens)) {
        return found;
    }
    if (behavior != DockMirrorBehavior::autoHide) {
        return std::nullopt;
    }
    if (pointer) {
        const auto under = std::ranges::find_if(
            screens, [&](const ScreenInfo& screen) { return screen.frame.contains(pointer->x, pointer->y); });
        if (under != screens.end()) {
            return static_cast<std::size_t>(under - screens.begin());
        }
    }
    const auto primary = std::ranges::find_if(screens, &ScreenInfo::isPrimary);
    return primary == screens.end() ? std::nullopt : std::optional(static_cast<std::size_t>(primary - screens.begin()));
}

std::vector<std::size_t> DockMirrorController::targetScreenIndices(const std::vector<ScreenInfo>& screens,
                                                                   std::optional<std::size_t> preferredIndex) {
    if (preferredIndex) {
        return *preferredIndex < screens.size() ? std::vector<std::size_t>{*preferredIndex}
                                                : std::vector<std::size_t>{};
    }
    std::vector<std::size_t> all;
    if (screens.size() >= 2) {
        for (std::size_t index = 0; index < screens.size(); ++index) {
            all.push_back(index);
        }
    }
    return all;
}

DockDisplayChoice DockMirrorController::displayChoice(DisplayId id, std::string_view localizedName, bool isBuiltin,
                                                      DisplayId referenceID, const MachineModel& machine,
                                                      const LocalizedBundle& texts) {
    return {id, DisplayNaming::displayName(localizedName, isBuiltin, id == referenceID, machine, texts)};
}

std::set<DisplayId> DockMirrorController::availableDisplayIDs() const {
    const std::vector<DisplayScreen> screens = collaborators_.screens.screens();
    std::set<DisplayId> ids;
    if (screens.size() >= 2) {
        for (const DisplayScreen& screen : screens) {
            ids.insert(screen.id);
        }
    }
    return ids;
}

std::vector<DockDisplayChoice> DockMirrorController::displayChoices() const {
    const std::vector<DisplayScreen> screens = collaborators_.screens.screens();
    std::vector<DockDisplayChoice> choices;
    if (screens.size() < 2) {
        return choices;
    }
    const DisplayId reference = referenceDisplay(screens);
    const MachineModel machine = collaborators_.machine();
    for (const DisplayScreen& screen : screens) {
        choices.push_back(
            displayChoice(screen.id, screen.localizedName, screen.isBuiltin, reference, machine, collaborators_.texts));
    }
    return choices;
}

DockMirrorStatus DockMirrorController::computeStatus(std::optional<DisplayId> preferredDisplay, bool isEnabled,
                                                     DockMirrorBehavior behavior) const {
    const std::vector<DisplayScreen> screens = collaborators_.screens.screens();
    const DisplayId reference = referenceDisplay(screens);
    const MachineModel machine = collaborators_.machine();
    const auto labelOf = [&](std::size_t index) {
        const DisplayScreen& screen = screens[index];
        return displayChoice(screen.id, screen.localizedName, screen.isBuiltin, reference, machine,
                             collaborators_.texts)
            .name;
    };
    std::optional<std::size_t> preferredIndex;
    if (preferredDisplay) {
        const auto found = std::ranges::find(screens, *preferredDisplay, &DisplayScreen::id);
        if (found != screens.end()) {
            preferredIndex = static_cast<std::size_t>(found - screens.begin());
        }
    }
    const std::optional<std::size_t> dockIndex = dockScreenOf(screens, behavior);

    DockMirrorStatus status{.isEnabled = isEnabled, .displayCount = static_cast<int>(screens.size())};
    if (isEnabled) {
        std::vector<std::size_t> mirrored = targetScreenIndices(screenInfos(screens), preferredIndex);
        // A display the user chose shows its copy even where the real Dock stands.
        if (!preferredIndex && dockIndex) {
            std::erase(mirrored, *dockIndex);
        }
        for (const std::size_t index : mirrored) {
            status.mirroredScreenNames.push_back(labelOf(index));
        }
        status.mirrorCount = static_cast<int>(mirrored.size());
    }
    if (dockIndex) {
        status.dockScreenName = labelOf(*dockIndex);
    }
    return status;
}

std::vector<ScreenInfo> DockMirrorController::screenInfos(const std::vector<DisplayScreen>& screens) {
    std::vector<ScreenInfo> infos;
    for (const DisplayScreen& screen : screens) {
        infos.push_back({screen.frame, screen.visibleFrame, infos.empty()});
    }
    return infos;
}

std::optional<std::size_t> DockMirrorController::dockScreenOf(const std::vector<DisplayScreen>& screens,
                                                             DockMirrorBehavior behavior) const {
    return resolveDockScreenIndex(screenInfos(screens), collaborators_.pointer.location(), behavior);
}

DisplayId DockMirrorController::referenceDisplay(const std::vector<DisplayScreen>& screens) const {
    const auto builtin = std::ranges::find_if(screens, &DisplayScreen::isBuiltin);
    return builtin != screens.end() ? builtin->id : collaborators_.screens.mainDisplay();
}

}  // namespace orv

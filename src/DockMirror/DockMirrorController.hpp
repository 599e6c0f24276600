#pragma once

#include "Displays/DisplayNaming.hpp"
#include "DockMirror/DockMirrorScreens.hpp"
#include "DockMirror/DockMirrorSettings.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Platform/PointerLocation.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace orv {

// Keeps a copy of the Dock on every target display. Main thread only.
class DockMirrorController {
public:
    struct Collaborators {
        DisplayScreens& screens;
        const PointerLocation& pointer;
        const LocalizedBundle& texts;
        // The computer's model, for naming its own display; read when a name is needed.
        std::function<MachineModel()> machine;
    };

    explicit DockMirrorController(Collaborators collaborators);
    DockMirrorController(const DockMirrorController&) = delete;
    DockMirrorController& operator=(const DockMirrorController&) = delete;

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

    // The displays that can carry a copy: every connected one, when there are two or more.
    std::set<DisplayId> availableDisplayIDs() const;
    std::vector<DockDisplayChoice> displayChoices() const;
    // The summary the Dock page shows for these settings.
    DockMirrorStatus computeStatus(std::optional<DisplayId> preferredDisplay, bool isEnabled,
                                   DockMirrorBehavior behavior) const;

private:
    static std::vector<ScreenInfo> screenInfos(const std::vector<DisplayScreen>& screens);
    // The display the copies are not needed on: the real Dock's, by this behaviour.
    std::optional<std::size_t> dockScreenOf(const std::vector<DisplayScreen>& screens,
                                            DockMirrorBehavior behavior) const;
    // The display named after the computer when none is built in.
    DisplayId referenceDisplay(const std::vector<DisplayScreen>& screens) const;

    Collaborators collaborators_;
};

}  // namespace orv

#pragma once

#include <functional>

namespace orv {

// How the panel asks its host to open a window, relaunch, quit or close the popover. Each may be empty,
// which does nothing.
struct MenuPanelActions {
    std::function<void()> openSettings;
    std::function<void()> openPermissions;
    std::function<void()> openAbout;
    std::function<void()> openHotkeys;
    std::function<void()> relaunch;
    std::function<void()> quit;
    std::function<void()> dismiss;
};

// The panel's close handler for Escape, one for the process: the host fills it while the panel is open and
// empties it when the panel closes. True when it closed the panel.
struct MenuPanelEscapeRelay {
    std::function<bool()> closeHandler;

    // Escape pressed: whether the key closed the panel and is used up.
    bool escapePressed() const { return closeHandler && closeHandler(); }
};

}  // namespace orv

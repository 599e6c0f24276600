#pragma once

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimOtherWindows.hpp"
#include "Platform/Sim/SimPointerLocation.hpp"
#include "Platform/Sim/SimPointerMovements.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <string>

namespace orv {

// A desk of simulated screens side by side, the main one first, with the real Dock where a test puts it.
// The laptop's panel stands right of the main monitor, as on a desk where the laptop is not the main display.
struct DockScreenDesk {
    static constexpr DisplayId kMain = 7;
    static constexpr DisplayId kLaptop = 3;
    static constexpr DisplayId kSide = 9;

    void addScreen(DisplayId id, std::string name, bool builtin, Rect bounds) {
        SimDisplay display;
        display.screen = {
            .id = id, .localizedName = std::move(name), .isBuiltin = builtin, .headroom = std::nullopt, .bounds = bounds};
        desktop.displays.add(std::move(display));
    }
    // One, two or three screens: a 1920 × 1080 monitor, the laptop's 1512 × 982 panel, a 2560 × 1440 monitor.
    void addScreens(int count) {
        addScreen(kMain, "Studio 27", false, {0, 0, 1920, 1080});
        if (count >= 2) {
            addScreen(kLaptop, "Built-in Retina Display", true, {1920, 0, 1512, 982});
        }
        if (count >= 3) {
            addScreen(kSide, "Wall 32", false, {3432, 0, 2560, 1440});
        }
    }
    // The Dock's strip is its tiles and 16 points beside them: 70 points here.
    void putDock(DisplayId display, std::string orientation = "bottom", double tileSize = 54) {
        desktop.dock.preferences.set("orientation", std::move(orientation));
        desktop.dock.preferences.set("tilesize", tileSize);
        desktop.displays.moveDock(display);
    }
    void hideDock() {
        desktop.dock.preferences.set("autohide", true);
        desktop.displays.reconfigure(desktop.displays.dockDisplay, 0);
    }

    SimDesktop desktop;
    SimDisplayScreens screens{desktop.displays};
    SimPointerLocation pointerLocation{desktop.pointer};
    SimPointerMovements pointerMovements{desktop.pointer};
    SimOtherWindows otherWindows{desktop.windows};
    InMemoryUserDefaults defaults;
    LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

}  // namespace orv

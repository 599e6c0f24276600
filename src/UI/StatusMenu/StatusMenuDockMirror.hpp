#pragma once

#include "DockMirror/DockMirrorScreens.hpp"

#include <vector>

namespace orv {

// What the status menu's Dock items need of the Dock mirror; the menu writes the settings the mirror follows.
class StatusMenuDockMirror {
public:
    virtual ~StatusMenuDockMirror() = default;

    // One choice per connected screen, in screen order.
    virtual std::vector<DockDisplayChoice> displayChoices() const = 0;
};

}  // namespace orv

#pragma once

#include "UI/Kit/OVColor.hpp"

namespace orv {

// The menu-bar panel's palette: it draws light on dark, so every text, icon, fill and line is white at one
// of a few fixed opacities, and one orange accent marks switches, sliders and keyboard focus.
struct MPColor {
    static constexpr KitColor primaryText = kWhiteColor.opacity(0.95);
    static constexpr KitColor secondaryText = kWhiteColor.opacity(0.52);
    static constexpr KitColor tertiaryText = kWhiteColor.opacity(0.32);
    static constexpr KitColor icon = kWhiteColor.opacity(0.72);
    static constexpr KitColor mutedIcon = kWhiteColor.opacity(0.4);
    static constexpr KitColor hover = kWhiteColor.opacity(0.09);
    static constexpr KitColor divider = kWhiteColor.opacity(0.085);
    static constexpr KitColor blockFill = kWhiteColor.opacity(0.05);
    static constexpr KitColor blockBorder = kWhiteColor.opacity(0.1);
    static constexpr KitColor accent{240, 106, 42};
    // This desktop has no menu material to blur through: the panel lies on a dark, slightly translucent
    // face of its own, close to the material's dark look.
    static constexpr KitColor material{30, 30, 33, 0.94};
    static constexpr KitColor materialEdge = kWhiteColor.opacity(0.12);
};

}  // namespace orv

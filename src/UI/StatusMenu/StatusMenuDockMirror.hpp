#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// A screen the Dock copy can be shown on.
struct DockDisplayChoice {
    std::uint32_t id = 0;
    std::string name{};

    bool operator==(const DockDisplayChoice&) const = default;
};

// What the status menu's Dock items need of the Dock mirror; the menu writes the settings the mirror follows.
class StatusMenuDockMirror {
public:
    virtual ~StatusMenuDockMirror() = default;

    // One choice per connected screen, in screen order.
    virtual std::vector<DockDisplayChoice> displayChoices() const = 0;
};

// How the Dock copy sits among windows: the stored raw value and its English label.
struct DockBehaviorChoice {
    std::string_view rawValue;
    std::string_view label;
};

inline constexpr std::array<DockBehaviorChoice, 4> kDockBehaviorChoices = {{
    {"autoHide", "Auto-hide"},
    {"behindWindows", "Behind windows"},
    {"reserveSpace", "Reserve space"},
    {"onTop", "Keep on top"},
}};

}  // namespace orv

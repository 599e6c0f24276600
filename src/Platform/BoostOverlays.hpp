#pragma once

#include "Platform/DisplayId.hpp"

#include <memory>
#include <optional>

namespace orv {

// How far above standard white a screen can show, as the largest colour component value it accepts (1.0 is
// standard white): potentially, and at the present base brightness.
struct ScreenHeadroom {
    float potential = 1.0F;
    float present = 1.0F;

    bool operator==(const ScreenHeadroom&) const = default;
};

// A borderless, click-through window covering one screen on every space, cleared to one extended-range grey.
class BoostOverlayWindow {
public:
    virtual ~BoostOverlayWindow() = default;
    // Clears the window to (gain, gain, gain) at the opacity; a frame that cannot be drawn is skipped.
    virtual void render(float gain, float alpha) = 0;
    virtual void close() = 0;
};

class BoostOverlays {
public:
    virtual ~BoostOverlays() = default;
    // None when the display has no screen.
    virtual std::optional<ScreenHeadroom> headroom(DisplayId display) = 0;
    // Null when the screen or the drawing device is missing.
    virtual std::unique_ptr<BoostOverlayWindow> makeOverlay(DisplayId display) = 0;
};

}  // namespace orv

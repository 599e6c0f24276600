#pragma once

#include "Support/Geometry.hpp"
#include "Support/Signal.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// What the X server's RandR extension tells of the screen's outputs, in the server's own numbers and without
// Xlib's types, so that the display adapters over it build and test without an X server.

// An output, CRTC or mode, as the server numbers it.
using RandrXid = unsigned long;

struct RandrMode {
    RandrXid id = 0;
    int width = 0;
    int height = 0;
    // In Hz; 0 when the server gives the mode no timing (as Xvfb does).
    double refreshRate = 0;
    bool interlaced = false;

    bool operator==(const RandrMode&) const = default;
};

// A connected output that shows a part of the screen: it has a CRTC and that CRTC a mode.
struct RandrOutput {
    RandrXid id = 0;
    // The connector as the driver names it, such as "eDP-1" or "HDMI-1".
    std::string name;
    // The monitor's EDID; empty when the output gives none.
    std::vector<std::uint8_t> edid;
    RandrXid crtc = 0;
    // Where the output's picture sits on the screen, in pixels, which are its points on X.
    Rect frame;
    bool primary = false;
    // The modes the output offers, in the server's order.
    std::vector<RandrMode> modes;
    RandrXid currentMode = 0;
    // Samples per channel of the CRTC's gamma ramps; 0 when they cannot be set.
    int gammaSize = 0;

    bool operator==(const RandrOutput&) const = default;
};

// A CRTC's gamma ramps: three channels of the same length, each sample 0 to 65535.
struct GammaRamps {
    std::vector<std::uint16_t> red;
    std::vector<std::uint16_t> green;
    std::vector<std::uint16_t> blue;

    bool operator==(const GammaRamps&) const = default;
};

// What the display adapters need of RandR. Main thread only.
class RandrSession {
public:
    virtual ~RandrSession() = default;

    // Read from the server now, in its order; empty where RandR is older than 1.2.
    virtual std::vector<RandrOutput> outputs() = 0;
    // None when the CRTC has no ramps or they cannot be read.
    virtual std::optional<GammaRamps> gamma(RandrXid crtc) = 0;
    // False when the server refused them or they are not the CRTC's length.
    virtual bool setGamma(RandrXid crtc, const GammaRamps& ramps) = 0;
    // Shows one of the output's modes on its CRTC, the screen grown or shrunk to the outputs' new extent.
    // False when the server refused.
    virtual bool setMode(const RandrOutput& output, RandrXid mode) = 0;
    // Called after outputs were connected, disconnected, switched on or off, moved or given another mode.
    [[nodiscard]] virtual Subscription observeChanges(std::function<void()> changed) = 0;
};

}  // namespace orv

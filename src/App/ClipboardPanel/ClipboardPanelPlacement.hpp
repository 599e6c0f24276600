#pragma once

#include <vector>

namespace orv {

// A rectangle in global screen coordinates, y growing downward.
struct ClipboardPanelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    bool operator==(const ClipboardPanelRect&) const = default;
};

struct ClipboardPanelPoint {
    double x = 0;
    double y = 0;
};

struct ClipboardPanelScreen {
    ClipboardPanelRect frame;
    // The frame without the desktop's bars and dock.
    ClipboardPanelRect visibleFrame;
};

inline constexpr double kClipboardPanelWidth = 560;
inline constexpr double kClipboardPanelHeight = 460;

// Where the history panel opens: centred across the visible frame of the screen under the mouse (else the
// first, main screen; else an empty frame at the origin), its top 72 points below the frame's top, and 20
// points inside every edge. Where the screen is too small, the right and top edges win.
ClipboardPanelRect clipboardPanelFrame(const std::vector<ClipboardPanelScreen>& screens, ClipboardPanelPoint mouse);

}  // namespace orv

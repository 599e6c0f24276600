#pragma once

#include "Support/Geometry.hpp"

#include <vector>

namespace orv {

struct ClipboardPanelScreen {
    Rect frame;
    // The frame without the desktop's bars and dock.
    Rect visibleFrame;
};

inline constexpr double kClipboardPanelWidth = 560;
inline constexpr double kClipboardPanelHeight = 460;

// Where the history panel opens: centred across the visible frame of the screen under the mouse (else the
// first, main screen; else an empty frame at the origin), its top 72 points below the frame's top, and 20
// points inside every edge. Where the screen is too small, the right and top edges win.
Rect clipboardPanelFrame(const std::vector<ClipboardPanelScreen>& screens, Point mouse);

}  // namespace orv

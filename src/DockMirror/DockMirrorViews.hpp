#pragma once

#include "DockMirror/DockMirrorSettings.hpp"
#include "Platform/DisplayScreens.hpp"

#include <cstddef>
#include <vector>

namespace orv {

// Where one copy of the Dock goes at a layout.
struct DockCopyLayout {
    DisplayScreen screen;
    DockMirrorBehavior behavior = DockMirrorBehavior::autoHide;
    // The copy on the real Dock's screen is ordered out, not removed: the Dock may move on.
    bool onDockScreen = false;
    // Under auto-hide, whether the copy is out; otherwise it always shows.
    bool revealed = false;
    // Points between the screen's edge and the bar.
    double edgeMargin = 8;

    bool operator==(const DockCopyLayout&) const = default;
};

// The copies' panels, as the controller drives them. Every copy draws the controller's one bar model. Main thread
// only.
class DockMirrorViews {
public:
    virtual ~DockMirrorViews() = default;

    // One copy per screen, in order, its panels at the behaviour's level, not yet placed.
    virtual void makeCopies(const std::vector<DisplayScreen>& screens, DockMirrorBehavior behavior) = 0;
    // Orders every copy out, resets its hover and press, and drops it.
    virtual void removeCopies() = 0;
    // The floating flag and window level of the behaviour, for both panels of every copy.
    virtual void applyBehavior(DockMirrorBehavior behavior) = 0;
    // Places one copy, without animation.
    virtual void layOut(std::size_t copy, const DockCopyLayout& layout) = 0;
};

}  // namespace orv

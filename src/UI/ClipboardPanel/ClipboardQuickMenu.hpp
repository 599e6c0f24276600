#pragma once

namespace orv {

// The pop-up menu of the first history items, which pastes the chosen one into the application that was in
// front when it was asked for. Main thread only.
class ClipboardQuickMenu {
public:
    virtual ~ClipboardQuickMenu() = default;
    // Remembers the application in front, before the menu itself can take the focus.
    virtual void captureTarget() = 0;
    // Pops the menu up at the mouse pointer.
    virtual void popUp() = 0;
};

}  // namespace orv

#pragma once

namespace orv {

// The history panel and the quick menu, as keys, hotkeys and the menu-bar panel open them. Main thread only.
class ClipboardHistoryPanels {
public:
    virtual ~ClipboardHistoryPanels() = default;

    virtual bool isPanelVisible() const = 0;
    // Visible and taking the keyboard: typing then belongs to its search field.
    virtual bool isPanelKey() const = 0;
    // True when it emptied the non-empty search field of the visible panel.
    virtual bool clearSearchIfVisible() = 0;
    // Opens the panel for the application in front, or beeps while it may not be shown.
    virtual void showPanel() = 0;
    virtual void dismissPanel() = 0;
    // Remembers the application in front, which the quick menu pastes into.
    virtual void captureQuickMenuTarget() = 0;
    // Pops the menu of history items up at the mouse.
    virtual void popUpQuickMenu() = 0;
};

// The program's own windows, as Escape closes them.
class EscapeClosableWindows {
public:
    virtual ~EscapeClosableWindows() = default;

    // Whether the program itself is the active application.
    virtual bool isApplicationActive() const = 0;
    // Closes the first visible window or panel of the program that closes on Escape; nothing when none.
    virtual void closeFirstVisible() = 0;
};

}  // namespace orv

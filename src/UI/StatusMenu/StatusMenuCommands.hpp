#pragma once

namespace orv {

// What the status menu asks of the controller and the application beyond the settings it writes itself.
// The application implements it over its controller, windows and update controller.
class StatusMenuCommands {
public:
    virtual ~StatusMenuCommands() = default;

    // Typing on or off, announced.
    virtual void setEnabled(bool enabled) = 0;
    virtual void toggleLanguageNow() = 0;
    // The three manual fixes start their work and return at once, as a hotkey press does.
    virtual void fixLastWord() = 0;
    virtual void fixSelection() = 0;
    virtual void undoLastCorrection() = 0;
    // Dismisses the clipboard history panel when it is visible, else shows it.
    virtual void toggleClipboardHistory() = 0;
    virtual void systemCopy() = 0;
    virtual void systemPaste() = 0;
    // The settings window on its current page, or on the permissions page.
    virtual void openSettings() = 0;
    virtual void openPermissions() = 0;
    // The settings window, then the hotkeys screen on the next turn of the main queue.
    virtual void openHotkeys() = 0;
    virtual void openOnboarding() = 0;
    // Does nothing unless an update check can run now.
    virtual void checkForUpdates() = 0;
    virtual void relaunch() = 0;
    virtual void quit() = 0;
};

}  // namespace orv

#pragma once

#include "Permissions/Permission.hpp"
#include "Platform/Accessibility.hpp"
#include "Support/Signal.hpp"

#include <functional>
#include <string>

namespace orv {

// What the settings window reads of the program's state and asks of the central controller. The
// composition root answers from the settings store and the controller, which publishes every value; views
// subscribe and redraw, and never write them. Tests answer with plain values.
class SettingsWindowModel {
public:
    virtual ~SettingsWindowModel() = default;

    // Whether the keyboard event tap is needed: correction is on, or the clipboard history's hotkey is
    // Command-V.
    virtual bool keyboardEventTapRequired() const = 0;
    // The interface-language setting: "" (follow the system), "en" or "ru".
    virtual std::string uiLanguageRaw() const = 0;
    // Called when the interface-language setting may have changed. The new value need not be readable yet:
    // the window reads it on a later turn of the event loop.
    [[nodiscard]] virtual Subscription observeUiLanguage(std::function<void()> observer) = 0;

    // Both `denied` until the permissions watcher's first reading.
    virtual Observable<PermissionStatus>& accessibilityStatus() = 0;
    virtual Observable<PermissionStatus>& inputMonitoringStatus() = 0;
    // The watcher's latest verdict that a permission is missing; false until its first reading.
    virtual Observable<bool>& permissionsNeeded() = 0;
    // True while the keyboard event tap is installed, which may be so with correction off.
    virtual Observable<bool>& isMonitorRunning() = 0;
    // Whether password fields in other applications can be told from plain ones, and if not, why.
    virtual Observable<PasswordFieldRecognition>& passwordFieldRecognition() = 0;

    // Stores the on/off setting and applies what it means for the event tap. With `announce`, switching on
    // while a permission is missing brings the Permissions page forward.
    virtual void setEnabled(bool enabled, bool announce) = 0;
};

}  // namespace orv

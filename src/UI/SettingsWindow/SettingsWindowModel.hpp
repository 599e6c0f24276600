#pragma once

#include "Support/Signal.hpp"

#include <functional>
#include <string>

namespace orv {

// What the settings window reads of the program's state. The composition root answers from the settings
// store and the central controller; tests answer with plain values.
class SettingsWindowModel {
public:
    virtual ~SettingsWindowModel() = default;

    // Whether the keyboard event tap is needed: correction is on, or the clipboard history's hotkey is
    // Command-V.
    virtual bool keyboardEventTapRequired() const = 0;
    // Whether a permission the event tap needs is missing.
    virtual bool permissionsNeeded() const = 0;
    // The interface-language setting: "" (follow the system), "en" or "ru".
    virtual std::string uiLanguageRaw() const = 0;
    // Called when the interface-language setting may have changed. The new value need not be readable yet:
    // the window reads it on a later turn of the event loop.
    [[nodiscard]] virtual Subscription observeUiLanguage(std::function<void()> observer) = 0;
};

}  // namespace orv

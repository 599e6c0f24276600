#pragma once

#include "Engine/CorrectionReports.hpp"
#include "Support/Signal.hpp"

#include <optional>

namespace orv {

// What the menu-bar panel reads and asks of the central controller beyond the settings it writes itself.
// The application implements it over its controller. Main thread only.
class MenuPanelControls {
public:
    virtual ~MenuPanelControls() = default;

    // True while a typing permission is missing.
    virtual Observable<bool>& permissionsNeeded() = 0;
    // The correction undo would reverse; none when there is nothing to undo.
    virtual Observable<std::optional<CorrectionSnapshot>>& lastReversibleCorrection() = 0;

    // Typing on or off, announced: a missing permission then opens the permissions page.
    virtual void setEnabled(bool enabled) = 0;
    virtual void toggleLanguageNow() = 0;
    // The three manual fixes start their work on a later turn of the main queue and return at once, so the
    // popover is closed and the user's application has its focus back by the time they run.
    virtual void fixLastWord() = 0;
    virtual void fixSelection() = 0;
    virtual void undoLastCorrection() = 0;
    // Dismisses the clipboard history panel when it is visible, else shows it.
    virtual void toggleClipboardHistory() = 0;
    virtual void showClipboardQuickMenu() = 0;
};

}  // namespace orv

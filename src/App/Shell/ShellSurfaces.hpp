#pragma once

#include <optional>
#include <string>

namespace orv {

// The desktop side of the application shell: the status item with what it opens, and the windows. The
// application delegate decides when; this does it.
class ShellSurfaces {
public:
    virtual ~ShellSurfaces() = default;

    virtual bool hasStatusItem() const = 0;
    // False when the desktop gives no item; a later activation tries again.
    virtual bool createStatusItem() = 0;
    virtual void removeStatusItem() = 0;
    // Looks a moment later whether the item is really on screen, and stands in for it when not.
    virtual void scheduleStatusItemCheck() = 0;
    virtual void tearDownFallbackPanels() = 0;

    // The menu-bar panel; the shell reports back when it closes.
    virtual bool isPopoverShown() const = 0;
    virtual void showPopover() = 0;
    virtual void closePopover() = 0;
    virtual void popUpStatusMenu() = 0;

    // A page by its stored name ("permissions", ...); none keeps the page the window shows.
    virtual void showSettingsWindow(const std::optional<std::string>& page) = 0;
    virtual void showOnboardingWindow() = 0;
    // Onboarding finished: its window closes, to be made anew when it is opened again.
    virtual void discardOnboardingWindow() = 0;
    // After the interface language changed: what is shown from now on speaks the new one.
    virtual void interfaceLanguageChanged() = 0;
};

// What the displays need put back when the program ends.
class DisplayRestoring {
public:
    virtual ~DisplayRestoring() = default;

    // Brings back the stored warmth, inversion and grayscale, once per run.
    virtual void startVisualModes() = 0;
    virtual void restoreGammaTables() = 0;
    virtual void restoreGrayscaleIfSetByApp() = 0;
    virtual void removeBoostOverlays() = 0;
};

}  // namespace orv

#pragma once

#include "App/MenuBarController.hpp"
#include "App/X11/GrabbedHotkeyKeys.hpp"
#include "App/X11/X11PasteTargets.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Platform/AtSpi/AtSpiFocus.hpp"
#include "Platform/X11/X11Accessibility.hpp"
#include "Platform/X11/X11ActiveApplication.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11CopyChordWatch.hpp"
#include "Platform/X11/X11EventTap.hpp"
#include "Platform/X11/X11HotkeyRegistrar.hpp"
#include "Platform/X11/X11InputSources.hpp"
#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/X11KeyPoster.hpp"
#include "Platform/X11/X11NewKeymaps.hpp"
#include "Platform/X11/X11PrivacyPermissions.hpp"
#include "Platform/X11/X11RawInputs.hpp"
#include "Platform/X11/X11SecureEventInput.hpp"
#include "Platform/X11/X11SelectedText.hpp"

namespace orv {

// One adapter of the user's X session for each system service the controller uses, all over one connection
// (the secure-input probe has one of its own). What X has no equivalent for answers as the controller's
// fallbacks expect: of Accessibility only the password fields the accessibility bus tells of and the front
// window's full-screen state, so text is replaced by keys; both permissions granted.
class X11Platform {
public:
    // What the session's adapters need besides the connection, and the services Qt gives the program on
    // this desktop (the clipboard, the double-click interval, the alert sound). All outlive the platform.
    struct Services {
        MainQueue& mainQueue;
        Scheduler& scheduler;
        const ClockProtocol& clock;
        const MonotonicClock& monotonicClock;
        BlockingWait blockingWait;
        NotificationCenter& notifications;
        Pasteboard& pasteboard;
        // When an application takes what the program put on that clipboard.
        X11KeyPoster::ObserveClipboardTaken observeClipboardTaken;
        const PointerSettings& pointerSettings;
        SystemAlert& alert;
        X11SecureEventInput::OwnPopupShows ownPopupShows;
        // When the user types a copy or cut chord; none to leave it unwatched.
        std::function<void()> copyChordTyped;
    };

    // The connection outlives the platform; events reach the adapters when it dispatches them.
    X11Platform(X11Connection& connection, Services services);
    X11Platform(const X11Platform&) = delete;
    X11Platform& operator=(const X11Platform&) = delete;

    // The clipboard history stays in memory and reads no text from pictures; the program's own composition
    // gives it files and a recognizer.
    MenuBarController::Platform platform();

    PrivacyPermissions& permissions() { return permissions_; }
    const FrontmostApplication& frontmostApplication() const { return activeApplication_; }

private:
    Services services_;
    X11KeyCodes keyCodes_;
    X11RawInputs rawInputs_;
    // Before the adapters that read the keymap, so that a change after their first reading is told to them.
    X11NewKeymaps newKeymaps_;
    X11EventTap eventTap_;
    X11InputSources inputSources_;
    X11ActiveApplication activeApplication_;
    X11SecureEventInput secureInput_;
    AtSpiFocus accessibleFocus_;
    X11Accessibility accessibility_;
    X11KeyPoster keyEvents_;
    X11HotkeyRegistrar hotkeys_;
    GrabbedHotkeyKeys typingKeys_{eventTap_, hotkeys_};
    X11PrivacyPermissions permissions_;
    X11PasteTargets pasteTargets_;
    X11CopyChordWatch copyChords_;
    DecodedClipboardImages clipboardImages_;
    X11SelectedText selectedText_;
};

}  // namespace orv

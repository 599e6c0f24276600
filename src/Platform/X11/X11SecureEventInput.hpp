#pragma once

#include "Platform/SecureEventInput.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Support/MonotonicClock.hpp"

#include <functional>
#include <optional>

namespace orv {

// Secure keyboard input on X: another client holding the keyboard grabbed, as a passphrase prompt or a screen
// locker does while the user types a secret. X tells who holds the keyboard only to a client that asks for it:
// the probe asks for a grab on a window of its own that is never shown. The server refuses such a grab as
// "already grabbed" while someone else holds the keyboard, and otherwise as "not viewable", so no grab is ever
// taken: no application sees its focus move and no key is held up.
//
// The probe runs on a connection of its own, so that a grab of the program's own (a hot key being pressed)
// counts as someone else's while it lasts rather than being taken over. A popup of the program's own (its
// menu-bar panel, a menu) holds the keyboard too while it shows, and the commands chosen in it run before it
// closes: while one shows, the grab the probe meets is the program's, and secure input reads as off. Asked on every
// key, so an answer is kept briefly; not past the end of a grab of the program's own, which a key read late may have
// met. Main thread only.
class X11SecureEventInput final : public SecureEventInput {
public:
    // Whether a popup of the program's own shows, holding the keyboard.
    using OwnPopupShows = std::function<bool()>;

    // Without a connection of its own (the server refused it) secure input reads as off.
    X11SecureEventInput(const X11Connection& connection, const MonotonicClock& clock, OwnPopupShows ownPopupShows = {});
    ~X11SecureEventInput() override;
    X11SecureEventInput(const X11SecureEventInput&) = delete;
    X11SecureEventInput& operator=(const X11SecureEventInput&) = delete;

    bool isEnabled() const override;
    // The program let go of a grab of its own: an answer kept from while it held the keyboard would outlive it.
    void forgetAnswer() { answer_.reset(); }

private:
    struct Answer {
        bool grabbed;
        MonotonicInstant at;
    };

    bool keyboardGrabbedByOthers() const;

    _XDisplay* probe_;
    unsigned long hiddenWindow_ = 0;
    const MonotonicClock& clock_;
    OwnPopupShows ownPopupShows_;
    mutable std::optional<Answer> answer_;
};

}  // namespace orv

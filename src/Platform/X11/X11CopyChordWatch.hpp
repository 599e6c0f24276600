#pragma once

#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/X11RawInputs.hpp"
#include "Support/Signal.hpp"

#include <functional>

namespace orv {

// Tells when the user types a copy or cut chord (Control with C, X or Insert; Shift with Delete) into whatever
// has the keyboard, by the keys' places, whatever the layout. An application that holds the clipboard already
// may copy anew without claiming it again, and the server then announces nothing: the chord is the one sign of
// that copy. The program's own posted keys are not the user's. Main thread only.
class X11CopyChordWatch {
public:
    // The inputs and key codes outlive this.
    X11CopyChordWatch(X11RawInputs& inputs, const X11KeyCodes& keyCodes, std::function<void()> typed);

private:
    bool isCopyChord(const X11RawInput& input) const;

    X11RawInputs& inputs_;
    const X11KeyCodes& keyCodes_;
    std::function<void()> typed_;
    Subscription subscription_;
};

}  // namespace orv

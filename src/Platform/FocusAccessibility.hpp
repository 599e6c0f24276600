#pragma once

#include "Support/Date.hpp"

#include <optional>

namespace orv {

// Questions about what has the focus, asked of other processes through Accessibility. Each request waits
// at most the given messaging time-out, so an application that hangs never stalls the caller. Main thread
// only.
class FocusAccessibility {
public:
    virtual ~FocusAccessibility() = default;

    // Each answers none when it cannot tell: no Accessibility permission, nothing focused, no answer within
    // the time-out, or an attribute of another type.
    //
    // Whether the element with the keyboard focus is a secure (password) text field.
    virtual std::optional<bool> isSecureTextFieldFocused(TimeInterval timeout) = 0;
    // Whether the focused window of the frontmost application is full screen.
    virtual std::optional<bool> isFocusedWindowFullScreen(TimeInterval timeout) = 0;
};

}  // namespace orv

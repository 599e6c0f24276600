#pragma once

namespace orv {

// Secure keyboard input, which an application turns on while the user types a secret (a password prompt,
// a terminal's secure entry). While it is on, what the program sees of the keyboard is not to be acted on.
class SecureEventInput {
public:
    virtual ~SecureEventInput() = default;

    virtual bool isEnabled() const = 0;
};

}  // namespace orv

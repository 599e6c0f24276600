#pragma once

#include "Platform/SecureEventInput.hpp"

namespace orv {

// X11 has no secure keyboard input that other clients could see; password-like words are refused by their
// shape instead.
class X11SecureEventInput final : public SecureEventInput {
public:
    bool isEnabled() const override { return false; }
};

}  // namespace orv

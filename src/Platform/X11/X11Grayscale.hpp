#pragma once

#include "Platform/Grayscale.hpp"

namespace orv {

// X has no grayscale mode of the whole desktop; only a compositor could draw one.
class X11Grayscale final : public Grayscale {
public:
    bool isAvailable() const override { return false; }
    bool isEnabled() override { return false; }
    void setEnabled(bool) override {}
};

}  // namespace orv

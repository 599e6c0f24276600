#pragma once

namespace orv {

// The system-wide grayscale display mode. One switch for every display.
class Grayscale {
public:
    virtual ~Grayscale() = default;
    // False when the system offers no way to read or switch it.
    virtual bool isAvailable() const = 0;
    virtual bool isEnabled() = 0;
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace orv

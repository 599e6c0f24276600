#pragma once

#include "Support/Date.hpp"

namespace orv {

// The user's pointer settings that the program's own gestures follow.
class PointerSettings {
public:
    virtual ~PointerSettings() = default;

    // The longest pause between two clicks that still makes a double click.
    virtual TimeInterval doubleClickInterval() const = 0;
};

}  // namespace orv

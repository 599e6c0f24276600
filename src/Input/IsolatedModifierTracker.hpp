#pragma once

#include "Settings/LayoutSwitchTrigger.hpp"

#include <optional>

namespace orv {

// Recognises a modifier key pressed and released with nothing in between. Main thread only.
class IsolatedModifierTracker {
public:
    struct Outcome {
        enum class Kind { fired, armed, interrupted, noop };
        Kind kind = Kind::noop;
        // The released modifier, for `fired`.
        std::optional<LayoutSwitchTrigger> trigger;
        bool operator==(const Outcome&) const = default;
    };

    // The modifier's flag is now set (down) or clear (up).
    Outcome handle(LayoutSwitchTrigger trigger, bool isDown);
    // Something happened while the modifier was held. Asked at every key down, so it is defined here, where the
    // caller's compiler sees it.
    Outcome markInterrupted() {
        if (!armed_) {
            return {};
        }
        interrupted_ = true;
        return {Outcome::Kind::interrupted, std::nullopt};
    }
    void reset();

private:
    std::optional<LayoutSwitchTrigger> armed_;
    bool interrupted_ = false;
};

}  // namespace orv

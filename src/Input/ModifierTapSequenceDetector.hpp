#pragma once

#include "Platform/PointerSettings.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "Support/Date.hpp"

#include <optional>

namespace orv {

// Turns isolated taps of a modifier key into single, double and triple taps. A tap counts towards the
// sequence when it comes within the window of the previous one; the third must come quicker still, within
// the escalation window. Taps are dated by their release as it happened, not as the program got to it: a
// busy program reads a tap late, and the lag would otherwise eat into the window. Main thread only.
class ModifierTapSequenceDetector {
public:
    enum class Tap { singleTap, doubleTap, tripleTap };

    static constexpr TimeInterval kMinimumWindow = 0.3;
    static constexpr TimeInterval kMaximumWindow = 1.6;
    static constexpr TimeInterval kDefaultEscalationWindow = 0.45;

    // The system's double-click interval kept within the bounds above.
    static TimeInterval defaultWindow(const PointerSettings& pointerSettings);

    // The escalation window never exceeds the window.
    explicit ModifierTapSequenceDetector(TimeInterval window, TimeInterval escalationWindow = kDefaultEscalationWindow);

    Tap registerTap(LayoutSwitchTrigger trigger, Date at);
    // Typing between taps ends a sequence: the next tap is a single one.
    void reset();

    TimeInterval window() const { return window_; }
    TimeInterval escalationWindow() const { return escalationWindow_; }

private:
    TimeInterval window_;
    TimeInterval escalationWindow_;
    std::optional<LayoutSwitchTrigger> lastTrigger_;
    std::optional<Date> lastFireAt_;
    int count_ = 0;
};

}  // namespace orv

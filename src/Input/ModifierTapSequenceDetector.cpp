#include "Input/ModifierTapSequenceDetector.hpp"

#include <algorithm>

namespace orv {

TimeInterval ModifierTapSequenceDetector::defaultWindow(const PointerSettings& pointerSettings) {
    return std::clamp(pointerSettings.doubleClickInterval(), kMinimumWindow, kMaximumWindow);
}

ModifierTapSequenceDetector::ModifierTapSequenceDetector(TimeInterval window, TimeInterval escalationWindow)
    : window_(window), escalationWindow_(std::min(window, escalationWindow)) {}

ModifierTapSequenceDetector::Tap ModifierTapSequenceDetector::registerTap(LayoutSwitchTrigger trigger, Date at) {
    if (lastTrigger_ == trigger && lastFireAt_) {
        const TimeInterval elapsed = at - *lastFireAt_;
        // A slow third tap starts a new sequence even within the window.
        const bool slowThirdTap = count_ == 2 && elapsed > escalationWindow_;
        // A tap dated before the previous one (the wall clock was set back) is no repeat of it.
        if (elapsed >= 0 && elapsed <= window_ && !slowThirdTap) {
            ++count_;
            lastFireAt_ = at;
            if (count_ == 2) {
                return Tap::doubleTap;
            }
            reset();
            return Tap::tripleTap;
        }
    }
    lastTrigger_ = trigger;
    lastFireAt_ = at;
    count_ = 1;
    return Tap::singleTap;
}

void ModifierTapSequenceDetector::reset() {
    lastTrigger_.reset();
    lastFireAt_.reset();
    count_ = 0;
}

}  // namespace orv

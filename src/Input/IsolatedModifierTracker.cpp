#include "Input/IsolatedModifierTracker.hpp"

namespace orv {

IsolatedModifierTracker::Outcome IsolatedModifierTracker::handle(LayoutSwitchTrigger trigger, bool isDown) {
    if (isDown) {
        armed_ = trigger;
        interrupted_ = false;
        return {Outcome::Kind::armed, std::nullopt};
    }
    const bool fired = armed_ == trigger && !interrupted_;
    reset();
    return fired ? Outcome{Outcome::Kind::fired, trigger} : Outcome{};
}

void IsolatedModifierTracker::reset() {
    armed_.reset();
    interrupted_ = false;
}

}  // namespace orv

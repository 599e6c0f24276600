#include "Displays/DisplayBrightnessEngine.hpp"

namespace orv {
namespace {

constexpr TimeInterval kBoostEntryHold = 0.6;
constexpr std::uint32_t kListChanges =
    DisplayChange::added | DisplayChange::removed | DisplayChange::enabled | DisplayChange::disabled;

}  // namespace

DisplayBrightnessEngine::DisplayBrightnessEngine(Services services)
    : screens_(services.screens),
      builtin_(services.builtin),
      gamma_(services.gamma),
      overlay_(services.overlay),
      mainQueue_(services.mainQueue),
      notifications_(services.notifications),
      ddc_(services.i2c, services.screens, std::move(services.ddcWait)) {
    reconfiguration_ = screens_.observeReconfiguration([this](DisplayId, std::uint32_t changes) {
        if ((changes & kListChanges) != 0) {
            handleDisplayReconfiguration();
        }
    });
}

std::optional<float> DisplayBrightnessEngine::brightness(DisplayId display) {
    if (screens_.isBuiltin(display)) {
        // Below the dimming threshold and in the boost the panel's own level says nothing of what was set.
        if (const auto remembered = sessionLevel(display); remembered && (*remembered < 0.2F || *remembered > 1.0F)) {
            return remembered;
        }
        if (const auto level = builtin_.brightness(display)) {
            return level;
        }
    } else if (const auto level = ddc_.sync([&] { return ddc_.readExternalBrightness(display); })) {
        return level;
    }
    return sessionLevel(display);
}

float DisplayBrightnessEngine::applyBoostEntryDetent(DisplayId display, float value, Date now) {
    const std::lock_guard guard(boostEntryLock_);
    if (!(value > 1.0F)) {
        boostEntryDetents_.erase(display);
        return value;
    }
    const auto [detent, entered] = boostEntryDetents_.try_emplace(display, now);
    if (entered || now.timeIntervalSince(detent->second) < kBoostEntryHold) {
        return 1.0F;
    }
    return value;
}

void DisplayBrightnessEngine::rememberSessionBrightness(float level, DisplayId display) {
    const std::lock_guard guard(sessionLock_);
    sessionBrightness_[display] = level;
}

void DisplayBrightnessEngine::setBrightness(float level, DisplayId display, float boostHeadroom) {
    const BrightnessPlan plan = BrightnessPlan::forLevel(level, boostHeadroom);
    const bool builtin = screens_.isBuiltin(display);
    if (builtin) {
        builtin_.setBrightness(display, plan.hardware);
    } else {
        ddc_.queueExternalBrightness(plan.hardware, display);
    }
    // Rewritten on every change, so a dim left behind by a level below the threshold is always undone.
    const DisplayGammaState state = gamma_.state(display);
    const float dimFactor = builtin && plan.dimFactor ? *plan.dimFactor : 1.0F;
    gamma_.apply(display, dimFactor, state.warmth, state.inverted);

    mainQueue_.async([this, alive = std::weak_ptr<int>(alive_), display, boost = plan.boost] {
        if (!alive.lock()) {
            return;
        }
        if (boost) {
            overlay_.setBoost(*boost, display);
        } else {
            overlay_.remove(display);
        }
    });
}

void DisplayBrightnessEngine::handleDisplayReconfiguration() {
    ddc_.clearCachesLater();
    gamma_.reapplyAll();
    // Observers live on the main thread, and the change may be reported on any other.
    mainQueue_.async([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) {
            notifications_.post(kDisplaysChangedNotification);
        }
    });
}

std::optional<float> DisplayBrightnessEngine::sessionLevel(DisplayId display) {
    const std::lock_guard guard(sessionLock_);
    const auto found = sessionBrightness_.find(display);
    return found == sessionBrightness_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace orv

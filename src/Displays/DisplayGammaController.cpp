#include "Displays/DisplayGammaController.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr float kMinimumDim = 0.05F;
// A live table this dark while the program holds no transform is a dim left over from an earlier run.
constexpr float kStaleDimPeak = 0.7F;
constexpr float kWarmGreen = 0.28F;
constexpr float kWarmBlue = 0.55F;
constexpr double kGammaWakeDelaySeconds = 1.0;

float clampedDim(float dimFactor) {
    return std::isnan(dimFactor) ? 1.0F : std::clamp(dimFactor, kMinimumDim, 1.0F);
}

DisplayGammaState clamped(DisplayGammaState state) {
    return {clampedDim(state.dimFactor), clampedWarmth(state.warmth), state.inverted};
}

}  // namespace

float clampedWarmth(float warmth) {
    return std::isnan(warmth) ? 0.0F : std::clamp(warmth, 0.0F, 1.0F);
}

DisplayGammaController::DisplayGammaController(GammaTables& tables, MainQueue& mainQueue)
    : tables_(tables), mainQueue_(mainQueue) {}

void DisplayGammaController::apply(DisplayId display, float dimFactor, float warmth, bool inverted) {
    bool priorChanged = false;
    const float dim = clampedDim(dimFactor);
    {
        const std::lock_guard guard(lock_);
        if (const auto prior = states_.find(display); prior != states_.end()) {
            priorChanged = prior->second.warmth > 0.001F || prior->second.dimFactor < 0.999F || prior->second.inverted;
        }
    }
    const DisplayGammaState next{dim, clampedWarmth(warmth), inverted};
    if (!priorChanged && !next.isNeutral()) {
        recoverStaleDim(display);
    }
    const std::lock_guard guard(lock_);
    storeAndWrite(display, next);
}

DisplayGammaState DisplayGammaController::state(DisplayId display) {
    const std::lock_guard guard(lock_);
    const auto found = states_.find(display);
    return found == states_.end() ? DisplayGammaState{} : found->second;
}

void DisplayGammaController::reapplyAll() {
    std::map<DisplayId, DisplayGammaState> changed;
    {
        const std::lock_guard guard(lock_);
        for (const auto& [display, state] : states_) {
            if (!state.isNeutral()) {
                changed.emplace(display, state);
            }
        }
        baseline_.clear();
    }
    rewrite(changed);
}

void DisplayGammaController::restoreAll() {
    bool changed = false;
    {
        const std::lock_guard guard(lock_);
        changed = !baseline_.empty() ||
                  std::ranges::any_of(states_, [](const auto& entry) { return !entry.second.isNeutral(); });
        baseline_.clear();
        states_.clear();
    }
    if (changed) {
        tables_.restoreColorProfiles();
    }
}

void DisplayGammaController::systemDidWake() {
    mainQueue_.asyncAfter(kGammaWakeDelaySeconds, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) {
            reapplyAll();
        }
    });
}

GammaTable DisplayGammaController::transformedTable(const GammaTable& baseline, bool inverted, float dimFactor,
                                                    float warmth) {
    const DisplayGammaState state = clamped({dimFactor, warmth, inverted});
    if (state.isNeutral()) {
        return baseline;
    }
    const float greenScale = 1.0F - kWarmGreen * state.warmth;
    const float blueScale = 1.0F - kWarmBlue * state.warmth;
    GammaTable table = baseline;
    for (float& sample : table.red) {
        sample = state.dimFactor * sample;
    }
    for (float& sample : table.green) {
        sample = greenScale * (state.dimFactor * sample);
    }
    for (float& sample : table.blue) {
        sample = blueScale * (state.dimFactor * sample);
    }
    if (inverted) {
        std::ranges::reverse(table.red);
        std::ranges::reverse(table.green);
        std::ranges::reverse(table.blue);
    }
    return table;
}

const GammaTable* DisplayGammaController::baselineTable(DisplayId display) {
    if (const auto found = baseline_.find(display); found != baseline_.end()) {
        return &found->second;
    }
    auto table = tables_.readTable(display);
    if (!table) {
        return nullptr;
    }
    return &baseline_.emplace(display, std::move(*table)).first->second;
}

std::optional<float> DisplayGammaController::currentPeak(DisplayId display) {
    const auto table = tables_.readTable(display);
    if (!table || table->red.empty() || table->green.empty() || table->blue.empty()) {
        return std::nullopt;
    }
    return std::max({table->red.back(), table->green.back(), table->blue.back()});
}

void DisplayGammaController::writeTable(DisplayId display) {
    const auto found = states_.find(display);
    const DisplayGammaState state = found == states_.end() ? DisplayGammaState{} : found->second;
    if (state.isNeutral()) {
        // The baseline stays, so that the next change starts from the same table.
        if (const auto kept = baseline_.find(display); kept != baseline_.end()) {
            tables_.writeTable(display, kept->second);
        }
        states_.erase(display);
        return;
    }
    if (const GammaTable* baseline = baselineTable(display)) {
        tables_.writeTable(display, transformedTable(*baseline, state.inverted, state.dimFactor, state.warmth));
    }
}

void DisplayGammaController::storeAndWrite(DisplayId display, DisplayGammaState state) {
    states_[display] = clamped(state);
    writeTable(display);
}

void DisplayGammaController::recoverStaleDim(DisplayId display) {
    std::map<DisplayId, DisplayGammaState> kept;
    {
        const std::lock_guard guard(lock_);
        if (const auto found = states_.find(display); found != states_.end() && !found->second.isNeutral()) {
            return;
        }
        const auto peak = currentPeak(display);
        if (!peak || *peak >= kStaleDimPeak) {
            return;
        }
        std::erase_if(states_, [](const auto& entry) { return entry.second.isNeutral(); });
        kept = states_;
        baseline_.clear();
    }
    tables_.restoreColorProfiles();
    rewrite(kept);
}

void DisplayGammaController::rewrite(const std::map<DisplayId, DisplayGammaState>& states) {
    for (const auto& [display, state] : states) {
        const std::lock_guard guard(lock_);
        storeAndWrite(display, state);
    }
}

}  // namespace orv

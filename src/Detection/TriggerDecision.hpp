#pragma once

#include "Vocabulary/ClassifierResult.hpp"
#include "Vocabulary/ReplacementPlan.hpp"

#include <cstddef>
#include <optional>

namespace orv::TriggerDecision {

// A cap on eagerness: `capped` may lower the sensitivity, never raise it; `off` allows no correction.
struct SensitivityFloor {
    enum class Kind { capped, off };

    static constexpr SensitivityFloor capped(SensitivityMode mode) { return {Kind::capped, mode}; }
    static constexpr SensitivityFloor off() { return {Kind::off, SensitivityMode::accurate}; }

    Kind kind = Kind::capped;
    SensitivityMode mode = SensitivityMode::accurate;  // accurate for `off`, so equality ignores it there

    bool operator==(const SensitivityFloor&) const = default;
};

// Whether the engine applies the classifier's result for this trigger.
bool accepts(const ClassifierResult& result, TriggerSource trigger, SensitivityMode sensitivity,
             std::optional<SensitivityFloor> floor, std::size_t tokenLength);

SensitivityFloor effectiveFloor(SensitivityMode sensitivity, std::optional<SensitivityFloor> floor);

}  // namespace orv::TriggerDecision

#include "Detection/TriggerDecision.hpp"

#include "Detection/ClassifierWeights.hpp"

namespace orv::TriggerDecision {

SensitivityFloor effectiveFloor(SensitivityMode sensitivity, std::optional<SensitivityFloor> floor) {
    if (floor && floor->kind == SensitivityFloor::Kind::off) {
        return SensitivityFloor::off();
    }
    if (floor && floor->mode == SensitivityMode::accurate) {
        return SensitivityFloor::capped(SensitivityMode::accurate);
    }
    return SensitivityFloor::capped(sensitivity);
}

bool accepts(const ClassifierResult& result, TriggerSource trigger, SensitivityMode sensitivity,
             std::optional<SensitivityFloor> floor, std::size_t tokenLength) {
    const auto* suggestion = std::get_if<ClassifierResult::Suggest>(&result.value);
    if (suggestion == nullptr) {
        return false;
    }
    const SensitivityFloor effective = effectiveFloor(sensitivity, floor);
    if (effective.kind == SensitivityFloor::Kind::off) {
        return false;
    }
    if (trigger == TriggerSource::preBoundary &&
        tokenLength < ClassifierWeights::preBoundaryMinimumLength(suggestion->source)) {
        return false;
    }
    const std::optional<double> threshold = ClassifierWeights::acceptanceThreshold(trigger, effective.mode);
    return !threshold || suggestion->confidence >= *threshold;
}

}  // namespace orv::TriggerDecision

#include "Detection/ClassifierWeights.hpp"

namespace orv::ClassifierWeights {

std::size_t ngramFloorMinimumLength(Layout typedOn) { return typedOn == Layout::en ? 4 : 9; }

double ngramFloorMinimumGain(Layout typedOn) { return typedOn == Layout::en ? 0.35 : 0.1; }

std::optional<double> acceptanceThreshold(TriggerSource trigger, SensitivityMode sensitivity) {
    const bool aggressive = sensitivity == SensitivityMode::aggressive;
    switch (trigger) {
        case TriggerSource::boundary: return aggressive ? 0.62 : 0.85;
        case TriggerSource::preBoundary: return aggressive ? 0.94 : 0.97;
        case TriggerSource::manualDoubleTap:
        case TriggerSource::prefixCompletion: return std::nullopt;
    }
    return std::nullopt;
}

std::size_t preBoundaryMinimumLength(SignalSource source) {
    switch (source) {
        case SignalSource::learned:
        case SignalSource::shortcut:
        case SignalSource::userForce: return 3;
        case SignalSource::heuristic:
        case SignalSource::dictionary:
        case SignalSource::ngram: return 4;
    }
    return 4;
}

}  // namespace orv::ClassifierWeights

#include "Settings/LearnedCorrectionEntry.hpp"

namespace orv {

std::string_view toString(LearnedCorrectionState state) {
    switch (state) {
        case LearnedCorrectionState::quarantine: return "quarantine";
        case LearnedCorrectionState::trusted: return "trusted";
    }
    return "quarantine";
}

template <>
std::optional<LearnedCorrectionState> fromString<LearnedCorrectionState>(std::string_view text) {
    return caseNamed(text, kAllLearnedCorrectionStates);
}

}  // namespace orv

#include "Output/ManualFixNotices.hpp"

#include "Output/ManualFixRules.hpp"
#include "Notice/MicroFeedbackCorrectionPair.hpp"

#include <string>
#include <utility>

namespace orv::ManualFixNotices {

using Tone = MicroFeedbackPayload::Tone;
using Gate = MicroFeedbackPayload::NotificationGate;

MicroFeedbackPayload nothingToFix(ReplacementOutcome outcome) {
    return {.title = "Nothing to fix",
            .detail = std::string(toString(outcome)),
            .symbol = "minus.circle",
            .tone = Tone::warning,
            .notificationGate = Gate::always};
}

MicroFeedbackPayload undoFailed(ReplacementOutcome outcome) {
    return {.title = "Undo failed",
            .detail = std::string(toString(outcome)),
            .symbol = "exclamationmark.triangle",
            .tone = Tone::warning,
            .notificationGate = Gate::always};
}

namespace {

MicroFeedbackPayload routine(std::string_view title, std::string detail) {
    return {.title = std::string(title),
            .detail = std::move(detail),
            .symbol = "checkmark",
            .tone = Tone::success,
            .notificationGate = Gate::routineCorrection};
}

}  // namespace

MicroFeedbackPayload fixed(const ReplacementResult& result, const std::optional<LearnedCorrectionEntry>& learned,
                           FixTitles titles) {
    if (!result.originalText || !result.replacementText) {
        return routine(titles.plain, "Done");
    }
    const std::string pair = correctionText(*result.originalText, *result.replacementText);
    if (!learned) {
        return routine(titles.plain, pair);
    }
    return {.title = std::string(titles.learned),
            .detail = pair + " · " + std::to_string(learned->count) + "x · " +
                      std::to_string(ManualFixRules::confidencePercent(learned->count)) + "%",
            .symbol = "sparkles",
            .tone = Tone::success,
            .notificationGate = Gate::always};
}

}  // namespace orv::ManualFixNotices

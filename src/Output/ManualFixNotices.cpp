#include "Output/ManualFixNotices.hpp"

#include "Output/ManualFixRules.hpp"

#include <string>
#include <utility>

namespace orv::ManualFixNotices {

using Tone = MicroFeedbackPayload::Tone;
using Gate = MicroFeedbackPayload::NotificationGate;

namespace {

std::string_view reasonFor(SelectionRefusal refusal) {
    switch (refusal) {
        case SelectionRefusal::tooLong: return "selection too long";
        case SelectionRefusal::unreadable: return "selection not readable in this app";
        case SelectionRefusal::lineBreaksOrTabs: return "line breaks and tabs cannot be typed here";
        case SelectionRefusal::untypeableCharacters: return "some characters cannot be typed here";
    }
    return {};
}

}  // namespace

MicroFeedbackPayload nothingToFix(const ReplacementResult& result) {
    return {.title = "Nothing to fix",
            .detail = std::string(result.refusal ? reasonFor(*result.refusal) : toString(result.outcome)),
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

MicroFeedbackPayload routine(std::string_view title, std::string detail,
                             std::optional<MicroFeedbackCorrectionPair> correction = std::nullopt) {
    return {.title = std::string(title),
            .detail = std::move(detail),
            .symbol = "checkmark",
            .tone = Tone::success,
            .notificationGate = Gate::routineCorrection,
            .correction = std::move(correction)};
}

}  // namespace

MicroFeedbackPayload fixed(const ReplacementResult& result, const std::optional<LearnedCorrectionEntry>& learned,
                           FixTitles titles) {
    if (!result.originalText || !result.replacementText) {
        return routine(titles.plain, "Done");
    }
    MicroFeedbackCorrectionPair pair =
        MicroFeedbackCorrectionPair::compacted(*result.originalText, *result.replacementText);
    std::string text = pair.text();
    if (!learned) {
        return routine(titles.plain, std::move(text), std::move(pair));
    }
    return {.title = std::string(titles.learned),
            .detail = std::move(text) + " · " + std::to_string(learned->count) + "x · " +
                      std::to_string(ManualFixRules::confidencePercent(learned->count)) + "%",
            .symbol = "sparkles",
            .tone = Tone::success,
            .notificationGate = Gate::always,
            .correction = std::move(pair)};
}

}  // namespace orv::ManualFixNotices

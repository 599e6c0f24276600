#include "Notice/MicroFeedbackPayload.hpp"

#include "Settings/InterfaceBundle.hpp"
#include <atomic>
#include <utility>

namespace orv {

std::uint64_t nextNoticeId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

MicroFeedbackPayload MicroFeedbackPayload::autoCorrected(std::string_view original, std::string_view replacement) {
    MicroFeedbackCorrectionPair pair = MicroFeedbackCorrectionPair::compacted(original, replacement);
    return {.title = "Auto-corrected",
            .detail = pair.text(),
            .symbol = "bolt.fill",
            .tone = Tone::success,
            .notificationGate = NotificationGate::routineCorrection,
            .correction = std::move(pair)};
}

MicroFeedbackPayload MicroFeedbackPayload::undone(std::string_view original, std::string_view replacement,
                                                  const LocalizedBundle& texts) {
    return {
        .title = "Undone",
        .detail = correctionText(original, replacement) + " " + texts.localizedString("will not be suggested again"),
        .symbol = "arrow.uturn.backward",
        .tone = Tone::undo,
        .notificationGate = NotificationGate::always};
}

MicroFeedbackPayload MicroFeedbackPayload::sent(std::string_view title, const std::optional<std::string>& original,
                                                const std::optional<std::string>& replacement) {
    return {.title = std::string(title),
            .detail = original && replacement ? correctionText(*original, *replacement) : "events posted",
            .symbol = "paperplane",
            .tone = Tone::neutral,
            .notificationGate = NotificationGate::always};
}

const MicroFeedbackPayload& MicroFeedbackPayload::languageSwitched() {
    static const MicroFeedbackPayload payload{.title = "Language switched",
                                              .detail = "one Shift",
                                              .symbol = "keyboard",
                                              .tone = Tone::neutral,
                                              .notificationGate = NotificationGate::layoutSwitch};
    return payload;
}

const MicroFeedbackPayload& MicroFeedbackPayload::nothingToUndo() {
    static const MicroFeedbackPayload payload{.title = "Nothing to undo",
                                              .detail = "no recent correction",
                                              .symbol = "minus.circle",
                                              .tone = Tone::warning,
                                              .notificationGate = NotificationGate::always};
    return payload;
}

}  // namespace orv

#include "NoticeGallery.hpp"

#include "Notice/MicroFeedbackCorrectionPair.hpp"
#include "UI/Notice/MicroFeedbackToast.hpp"

namespace orv {

std::vector<GalleryEntry> noticeGallery(const LocalizedBundle& texts) {
    const auto still = [&texts](MicroFeedbackPayload payload) {
        return [&texts, payload] {
            auto* toast = new MicroFeedbackToast(payload, texts);
            toast->finishAnimations();
            return static_cast<QWidget*>(toast);
        };
    };
    const QSize size(380, 114);
    return {
        {"notice-correction", size, still(MicroFeedbackPayload::autoCorrected("ghbdtn", "привет"))},
        {"notice-fix", size,
         still({.title = "Fixed",
                .detail = correctionText("hfcrkflrf", "раскладка"),
                .symbol = "checkmark",
                .tone = MicroFeedbackPayload::Tone::success,
                .notificationGate = MicroFeedbackPayload::NotificationGate::routineCorrection})},
        {"notice-undo", size, still(MicroFeedbackPayload::undone("ghbdtn", "привет", texts))},
        {"notice-switch", size, still(MicroFeedbackPayload::languageSwitched())},
    };
}

}  // namespace orv

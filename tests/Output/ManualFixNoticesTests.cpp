#include "Output/ManualFixNotices.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

ReplacementResult replacedWith(std::optional<std::string> original, std::optional<std::string> replacement) {
    ReplacementResult result;
    result.outcome = ReplacementOutcome::replaced;
    result.originalText = std::move(original);
    result.replacementText = std::move(replacement);
    return result;
}

TEST(ManualFixNotices, FixNoticeTellsHowSureALearnedPairIs) {
    const ReplacementResult words = replacedWith("ghbdtn", "привет");
    const MicroFeedbackCorrectionPair pair{"ghbdtn", "привет"};
    const auto entry = [](std::int64_t count) {
        return LearnedCorrectionEntry{.source = "ghbdtn", .replacement = "привет", .count = count};
    };
    const struct {
        const char* name;
        ReplacementResult result;
        std::optional<LearnedCorrectionEntry> learned;
        std::string title;
        std::string detail;
        MicroFeedbackPayload::NotificationGate gate;
        std::optional<MicroFeedbackCorrectionPair> correction;
    } cases[] = {
        {"no texts", replacedWith(std::nullopt, std::nullopt), std::nullopt, "Fixed", "Done",
         MicroFeedbackPayload::NotificationGate::routineCorrection, std::nullopt},
        {"not learned", words, std::nullopt, "Fixed", "ghbdtn -> привет",
         MicroFeedbackPayload::NotificationGate::routineCorrection, pair},
        {"seen once", words, entry(1), "Remembered", "ghbdtn -> привет · 1x · 55%",
         MicroFeedbackPayload::NotificationGate::always, pair},
        {"seen twice", words, entry(2), "Remembered", "ghbdtn -> привет · 2x · 93%",
         MicroFeedbackPayload::NotificationGate::always, pair},
        {"seen often", words, entry(7), "Remembered", "ghbdtn -> привет · 7x · 99%",
         MicroFeedbackPayload::NotificationGate::always, pair},
        {"arrow in the selection", replacedWith("ghbdtn -> vbh", "привет -Ю мир"), entry(1), "Remembered",
         "ghbdtn -> vbh -> привет -Ю мир · 1x · 55%", MicroFeedbackPayload::NotificationGate::always,
         MicroFeedbackCorrectionPair{"ghbdtn -> vbh", "привет -Ю мир"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MicroFeedbackPayload notice = ManualFixNotices::fixed(c.result, c.learned, {"Remembered", "Fixed"});
        EXPECT_EQ(notice.title, c.title);
        EXPECT_EQ(notice.detail, c.detail);
        EXPECT_EQ(notice.notificationGate, c.gate);
        EXPECT_EQ(notice.correction, c.correction);
    }
}

// A fix the replacer would not begin says why, where it tells; otherwise how it ended.
TEST(ManualFixNotices, NothingToFixSaysWhyWhereTheReplacerTells) {
    ReplacementResult refused{ReplacementOutcome::failed, {}, {}, {}, {}, "Line breaks and tabs cannot be typed here"};
    EXPECT_EQ(ManualFixNotices::nothingToFix(refused).detail, "Line breaks and tabs cannot be typed here");
    refused.refusal.reset();
    EXPECT_EQ(ManualFixNotices::nothingToFix(refused).detail, "failed");
}

}  // namespace
}  // namespace orv

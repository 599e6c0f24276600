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

// A selection left alone although the user may have one says why: nothing else would tell them.
TEST(ManualFixNotices, NothingToFixSaysWhyASelectionWasLeftAlone) {
    const struct {
        const char* name;
        ReplacementOutcome outcome;
        std::optional<SelectionRefusal> refusal;
        std::string detail;
    } cases[] = {
        {"nothing selected", ReplacementOutcome::nothingToReplace, std::nullopt, "nothingToReplace"},
        {"too long", ReplacementOutcome::nothingToReplace, SelectionRefusal::tooLong, "selection too long"},
        {"not confirmed", ReplacementOutcome::nothingToReplace, SelectionRefusal::unreadable,
         "selection not readable in this app"},
        {"line breaks the keys cannot type", ReplacementOutcome::failed, SelectionRefusal::lineBreaksOrTabs,
         "line breaks and tabs cannot be typed here"},
        {"characters the keys cannot type", ReplacementOutcome::failed, SelectionRefusal::untypeableCharacters,
         "some characters cannot be typed here"},
        {"a fix that failed unrefused", ReplacementOutcome::failed, std::nullopt, "failed"},
        {"an application where correction is off", ReplacementOutcome::skippedBlacklisted, std::nullopt,
         "skippedBlacklisted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacementResult result;
        result.outcome = c.outcome;
        result.refusal = c.refusal;
        const MicroFeedbackPayload notice = ManualFixNotices::nothingToFix(result);
        EXPECT_EQ(notice.title, "Nothing to fix");
        EXPECT_EQ(notice.detail, c.detail);
        EXPECT_EQ(notice.notificationGate, MicroFeedbackPayload::NotificationGate::always);
    }
}

}  // namespace
}  // namespace orv

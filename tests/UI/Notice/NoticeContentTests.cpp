#include "Notice/MicroFeedbackCorrectionPair.hpp"
#include "Notice/MicroFeedbackPayload.hpp"
#include "Notice/NoticeGate.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Notice/NoticeCardRules.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using Tone = MicroFeedbackPayload::Tone;
using Gate = MicroFeedbackPayload::NotificationGate;

struct TextCase {
    std::string original;
    std::string replacement;
    std::string expected;
};

TEST(CorrectionTextTest, WordsAreKeptOnOneLineAndLongOnesCutByCharacters) {
    const std::string twentyTwo(22, 'a');
    const std::string twentyThree = std::string(19, 'b') + "cdef";
    // Two bytes a letter: a cut by bytes would leave 9 letters and a half.
    std::string cyrillic;
    for (int letter = 0; letter < 25; ++letter) {
        cyrillic += "ж";
    }
    std::string cyrillicKept;
    for (int letter = 0; letter < 19; ++letter) {
        cyrillicKept += "ж";
    }
    const std::vector<TextCase> cases = {
        {"ghbdtn", "привет", "ghbdtn -> привет"},
        {twentyTwo, "x", twentyTwo + " -> x"},
        {twentyThree, "x", std::string(19, 'b') + "... -> x"},
        {"x", cyrillic, "x -> " + cyrillicKept + "..."},
        {"two\nlines", "one", "two lines -> one"},
        // Every way a selected text may break its lines keeps the notice on one line.
        {"a\rb\fc", "d\ve\u0085f", "a b c -> d e f"},
        {"a\u2028b\u2029c", "x", "a b c -> x"},
        // CR LF is one break, so one space, and one character when the word is measured.
        {std::string(10, 'a') + "\r\n" + std::string(11, 'b'), "x",
         std::string(10, 'a') + " " + std::string(11, 'b') + " -> x"},
        // An accent joined to its letter is one character, so the word stays under the limit.
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", "x",
         "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301 -> x"},
    };
    for (const TextCase& test : cases) {
        EXPECT_EQ(correctionText(test.original, test.replacement), test.expected) << test.original;
    }
}

struct PayloadCase {
    MicroFeedbackPayload payload;
    std::string title;
    std::string detail;
    std::string symbol;
    Tone tone;
    Gate gate;
};

class PayloadTest : public ::testing::Test {
protected:
    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(PayloadTest, FactoriesAndFixedNoticesCarryTheirContent) {
    const std::vector<PayloadCase> cases = {
        {MicroFeedbackPayload::autoCorrected("ghbdtn", "привет"), "Auto-corrected", "ghbdtn -> привет", "bolt.fill",
         Tone::success, Gate::routineCorrection},
        {MicroFeedbackPayload::undone("ghbdtn", "привет", texts_), "Undone",
         "ghbdtn -> привет will not be suggested again", "arrow.uturn.backward", Tone::undo, Gate::always},
        {MicroFeedbackPayload::sent("Fix sent", "ghbdtn", "привет"), "Fix sent", "ghbdtn -> привет", "paperplane",
         Tone::neutral, Gate::always},
        {MicroFeedbackPayload::sent("Fix sent", std::nullopt, "привет"), "Fix sent", "events posted", "paperplane",
         Tone::neutral, Gate::always},
        {MicroFeedbackPayload::sent("Fix sent", "ghbdtn", std::nullopt), "Fix sent", "events posted", "paperplane",
         Tone::neutral, Gate::always},
        {MicroFeedbackPayload::languageSwitched(), "Language switched", "one Shift", "keyboard", Tone::neutral,
         Gate::layoutSwitch},
        {MicroFeedbackPayload::nothingToUndo(), "Nothing to undo", "no recent correction", "minus.circle",
         Tone::warning, Gate::always},
    };
    for (const PayloadCase& test : cases) {
        SCOPED_TRACE(test.title + " / " + test.detail);
        EXPECT_EQ(test.payload.title, test.title);
        EXPECT_EQ(test.payload.detail, test.detail);
        EXPECT_EQ(test.payload.symbol, test.symbol);
        EXPECT_EQ(test.payload.tone, test.tone);
        EXPECT_EQ(test.payload.notificationGate, test.gate);
    }
}

TEST_F(PayloadTest, UndoneTakesTheSuffixInTheLanguageChosenWhenItIsBuilt) {
    defaults_.set(kUILanguageKey, std::string("ru"));
    const MicroFeedbackPayload russian = MicroFeedbackPayload::undone("a", "b", texts_);
    defaults_.set(kUILanguageKey, std::string("en"));
    EXPECT_EQ(russian.detail, "a -> b больше не будет предлагаться");
}

TEST_F(PayloadTest, EachBuiltNoticeIsNewWhileTheFixedOnesKeepTheirIdentity) {
    const MicroFeedbackPayload first = MicroFeedbackPayload::autoCorrected("a", "b");
    const MicroFeedbackPayload second = MicroFeedbackPayload::autoCorrected("a", "b");
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first, second);
    EXPECT_EQ(&MicroFeedbackPayload::languageSwitched(), &MicroFeedbackPayload::languageSwitched());
    EXPECT_NE(MicroFeedbackPayload::languageSwitched().id, MicroFeedbackPayload::nothingToUndo().id);
    // Built directly, as the notices outside the factories are, a payload gets a fresh id as well.
    EXPECT_NE((MicroFeedbackPayload{.title = "Fixed"}).id, (MicroFeedbackPayload{.title = "Fixed"}).id);
}

struct CardCase {
    MicroFeedbackPayload payload;
    std::optional<MicroFeedbackCorrectionPair> pair;
};

TEST_F(PayloadTest, OnlySuccessNoticesDrawTheirWordsAsAnAnimatedPair) {
    const MicroFeedbackCorrectionPair words{"ghbdtn", "привет"};
    const std::vector<CardCase> cases = {
        {MicroFeedbackPayload::autoCorrected("ghbdtn", "привет"), words},
        // A selected text may hold an arrow of its own, on either side of the one between the words.
        {MicroFeedbackPayload::autoCorrected("ghbdtn -> vbh", "привет -Ю мир"),
         MicroFeedbackCorrectionPair{"ghbdtn -> vbh", "привет -Ю мир"}},
        {MicroFeedbackPayload::autoCorrected("привет -Ю мир", "ghbdtn -> vbh"),
         MicroFeedbackCorrectionPair{"привет -Ю мир", "ghbdtn -> vbh"}},
        {MicroFeedbackPayload::autoCorrected("a\nb", std::string(30, 'c')),
         MicroFeedbackCorrectionPair{"a b", std::string(19, 'c') + "..."}},
        {MicroFeedbackPayload::autoCorrected("ghbdtn", " \n"), std::nullopt},
        {MicroFeedbackPayload::autoCorrected("", "привет"), std::nullopt},
        {{.title = "Fixed", .detail = "Done", .tone = Tone::success}, std::nullopt},
        {MicroFeedbackPayload::undone("ghbdtn", "привет", texts_), std::nullopt},
        {MicroFeedbackPayload::sent("Fix sent", "ghbdtn", "привет"), std::nullopt},
    };
    for (const CardCase& test : cases) {
        EXPECT_EQ(animatedPair(test.payload), test.pair) << test.payload.title;
    }
}

struct GateCase {
    std::string notice;
    Gate gate;
    bool shownByDefault;
};

TEST(NoticeGateTest, DefaultsShowWhatTheUserAskedForAndNotTheRoutineNotices) {
    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    const NoticeSettings settings = noticeSettings(store);
    const std::vector<GateCase> cases = {
        {"Auto-corrected", Gate::routineCorrection, false},
        {"Fixed", Gate::routineCorrection, false},
        {"Language switched", Gate::layoutSwitch, false},
        {"Undone", Gate::always, true},
        {"Fix sent", Gate::always, true},
        {"Remembered", Gate::always, true},
        {"Nothing to fix", Gate::always, true},
        {"Undo failed", Gate::always, true},
        {"Nothing to undo", Gate::always, true},
    };
    for (const GateCase& test : cases) {
        EXPECT_EQ(isNoticeShown(test.gate, settings), test.shownByDefault) << test.notice;
    }
}

TEST(NoticeGateTest, EachGateFollowsItsOwnSettingUnderTheMainSwitch) {
    InMemoryUserDefaults defaults;
    SettingsStore store(defaults);
    store.setRoutineCorrectionNotificationsEnabled(true);
    EXPECT_TRUE(isNoticeShown(Gate::routineCorrection, noticeSettings(store)));
    EXPECT_FALSE(isNoticeShown(Gate::layoutSwitch, noticeSettings(store)));
    store.setLayoutSwitchNotificationsEnabled(true);
    EXPECT_TRUE(isNoticeShown(Gate::layoutSwitch, noticeSettings(store)));

    store.setNotificationsEnabled(false);
    for (const Gate gate : {Gate::always, Gate::routineCorrection, Gate::layoutSwitch}) {
        EXPECT_FALSE(isNoticeShown(gate, noticeSettings(store)));
    }
}

}  // namespace
}  // namespace orv

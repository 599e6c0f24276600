#include "Engine/KeyEvent.hpp"
#include "Engine/TapIntent.hpp"
#include "Vocabulary/ClassifierResult.hpp"
#include "Vocabulary/Layout.hpp"
#include "Vocabulary/ReplacementPlan.hpp"
#include "Vocabulary/SkipReason.hpp"
#include "Vocabulary/WordCandidate.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;

constexpr MonotonicInstant t0{10s};

TEST(Layout, ReadsOnlyItsExactRawTexts) {
    EXPECT_EQ(fromString<Layout>("en"), Layout::en);
    EXPECT_EQ(fromString<Layout>("ru"), Layout::ru);
    for (const char* text : {"RU", "En", "", "russian", " ru", "ru\n"}) {
        EXPECT_EQ(fromString<Layout>(text), std::nullopt) << '"' << text << '"';
    }
    for (const Layout layout : kAllLayouts) {
        EXPECT_EQ(fromString<Layout>(toString(layout)), layout);
    }
    EXPECT_EQ(kAllLayouts, (std::array{Layout::en, Layout::ru}));
}

TEST(SkipReason, ReadsOnlyExactCaseNames) {
    for (const char* name : {"tooShort", "containsDigits", "urlLike", "emailLike", "codeLike", "passwordLike",
                             "noLetters"}) {
        const std::optional<SkipReason> reason = fromString<SkipReason>(name);
        ASSERT_TRUE(reason) << name;
        EXPECT_EQ(toString(*reason), name);
    }
    for (const char* text : {"TooShort", "tooshort", "tooShort ", "", "shape"}) {
        EXPECT_EQ(fromString<SkipReason>(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(KeyEvent, CaseAndEveryPayloadFieldTakePartInEquality) {
    const KeyEvent down = KeyEvent::keyDown(0, 0, t0);
    EXPECT_EQ(down, KeyEvent::keyDown(0, 0, t0));
    EXPECT_NE(down, KeyEvent::keyUp(0, 0, t0));
    EXPECT_NE(down, KeyEvent::keyDown(0, 0, t0 + 1ns));
    EXPECT_NE(down, KeyEvent::keyDown(1, 0, t0));
    EXPECT_NE(down, KeyEvent::keyDown(0, 0x20000, t0));
    EXPECT_NE(KeyEvent::flagsChanged(0, t0), KeyEvent::flagsChanged(0x20000, t0));

    EXPECT_EQ(KeyEvent::keyUp(3, 0, t0 + 5ms).at(), t0 + 5ms);
    EXPECT_EQ(KeyEvent::flagsChanged(0, t0 + 7ms).at(), t0 + 7ms);
}

// An absent optional is a value of its own, not the same as the empty one.
TEST(EngineValues, AbsentOptionalsDifferFromPresentOnes) {
    const TypingToken token{"ghbdtn", 0, std::nullopt};
    EXPECT_NE(token, (TypingToken{"ghbdtn", 0, Layout::en}));

    const ReplacementPlan beforeBoundary{"ghbdtn", 6, "привет", CasePattern::lower, std::nullopt, Layout::ru, 7, true};
    ReplacementPlan withEmptySuffix = beforeBoundary;
    withEmptySuffix.preservedSuffix = "";
    EXPECT_NE(beforeBoundary, withEmptySuffix);
}

TEST(ClassifierSkipReason, ShapeVerdictsAreDistinctByTheirWrappedReason) {
    const auto digits = ClassifierSkipReason::shape(SkipReason::containsDigits);
    EXPECT_EQ(digits, ClassifierSkipReason::shape(SkipReason::containsDigits));
    EXPECT_EQ(digits.shapeReason(), SkipReason::containsDigits);
    EXPECT_NE(digits, ClassifierSkipReason::shape(SkipReason::urlLike));
    EXPECT_NE(digits, ClassifierSkipReason::tooShort());
    // The classifier's own "too short" is not the shape filter's.
    EXPECT_NE(ClassifierSkipReason::tooShort(), ClassifierSkipReason::shape(SkipReason::tooShort));
    EXPECT_EQ(ClassifierSkipReason::tooShort().shapeReason(), std::nullopt);

    const std::unordered_set<ClassifierSkipReason> reasons{
        ClassifierSkipReason::tooShort(), ClassifierSkipReason::shape(SkipReason::tooShort),
        ClassifierSkipReason::shape(SkipReason::containsDigits), ClassifierSkipReason::shape(SkipReason::urlLike),
        ClassifierSkipReason::shape(SkipReason::containsDigits), ClassifierSkipReason::realWord()};
    EXPECT_EQ(reasons.size(), 5u);
}

TEST(ClassifierResult, ConfidenceComparesAsADouble) {
    const auto suggest = [](double confidence) {
        return ClassifierResult::suggest("привет", confidence, SignalSource::dictionary);
    };
    EXPECT_EQ(suggest(0.85), suggest(0.85));
    EXPECT_NE(suggest(0.85), suggest(0.850000001));
    const ClassifierResult nan = suggest(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NE(nan, nan);
    EXPECT_NE(suggest(0.85), ClassifierResult::keep());
}

TEST(EngineValues, TextForms) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(toString(TriggerSource::prefixCompletion)), "prefixCompletion"},
        {std::string(toString(TriggerSource::preBoundary)), "preBoundary"},
        {std::string(toString(TapIntent::undoAndBlock)), "undoAndBlock"},
        {std::string(toString(SensitivityMode::aggressive)), "aggressive"},
        {std::string(toString(AckOutcome::fallbackUsed)), "fallbackUsed"},
        {toString(ClassifierSkipReason::shape(SkipReason::containsDigits)), "shape(containsDigits)"},
        {toString(ClassifierSkipReason::shortWordAllowlist()), "shortWordAllowlist"},
        {toString(ClassifierResult::skip(ClassifierSkipReason::negativeBlock())), "skip(reason: negativeBlock)"},
        {toString(ClassifierResult::suggest("say \"hi\"", 0.85, SignalSource::userForce)),
         "suggest(replacement: \"say \\\"hi\\\"\", confidence: 0.85, source: userForce)"},
        {toString(ClassifierResult::keep()), "keep"},
        {toString(KeyEvent::keyDown(49, 0x100, MonotonicInstant{1500ms})), "keyDown(key: 49, mods: 0x100, at: 1.5s)"},
        {toString(KeyEvent::flagsChanged(0x20000, MonotonicInstant{-1ns})),
         "flagsChanged(flags: 0x20000, at: -0.000000001s)"},
        {toString(ReplaceAck{7, MonotonicInstant{2s}, AckOutcome::timedOut}),
         "ReplaceAck(seq: 7, appliedAt: 2s, outcome: timedOut, layoutSwitched: false)"},
        {toString(ReplacementPlan{"ghbdtn", 7, "привет", CasePattern::capitalized, "\n", std::nullopt, 3, true}),
         "ReplacementPlan(originalWord: \"ghbdtn\", backspaceCount: 7, insertText: \"привет\", "
         "preserveCase: capitalized, preservedSuffix: \"\\n\", switchLayoutAfter: none, seq: 3, "
         "allowEventFallback: true)"},
    };
    for (const auto& [printed, expected] : cases) {
        EXPECT_EQ(printed, expected);
    }
}

}  // namespace
}  // namespace orv

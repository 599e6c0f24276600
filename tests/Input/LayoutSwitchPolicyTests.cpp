#include "Input/LayoutSwitchPolicy.hpp"
#include "Input/TypedText.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orv {
namespace {

using LayoutSwitchPolicy::BufferedCandidate;
using LayoutSwitchPolicy::Decision;
using Tap = ModifierTapSequenceDetector::Tap;
using Trigger = LayoutSwitchTrigger;

TEST(LayoutSwitchPolicy, DecisionForTheConfiguredTriggerByTapCount) {
    struct Case {
        Trigger configured;
        Trigger pressed;
        Tap tap;
        Decision decision;
    };
    const Case cases[] = {
        {Trigger::leftShift, Trigger::leftShift, Tap::singleTap, Decision::toggleLanguage},
        {Trigger::leftShift, Trigger::leftShift, Tap::doubleTap, Decision::fixLastWordAndLearn},
        {Trigger::leftShift, Trigger::leftShift, Tap::tripleTap, Decision::undoLastCorrectionAndBlock},
        {Trigger::capsLock, Trigger::capsLock, Tap::doubleTap, Decision::fixLastWordAndLearn},
        {Trigger::leftShift, Trigger::rightShift, Tap::singleTap, Decision::ignore},
        {Trigger::rightOption, Trigger::leftOption, Tap::doubleTap, Decision::ignore},
        {Trigger::off, Trigger::off, Tap::singleTap, Decision::ignore},
        {Trigger::off, Trigger::leftShift, Tap::tripleTap, Decision::ignore},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutSwitchPolicy::decision(c.configured, c.pressed, c.tap), c.decision)
            << toString(c.configured) << " " << toString(c.pressed) << " " << static_cast<int>(c.tap);
    }
}

TEST(LayoutSwitchPolicy, CandidateIsTheWordBeingTypedOrTheFinishedOneWithItsBoundaries) {
    struct Case {
        const char* typed;
        std::optional<std::string> word;
        std::optional<std::string> boundary;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt},   {"  ", std::nullopt, std::nullopt},
        {"ghbdtn", "ghbdtn", std::nullopt}, {"hi ghbdtn", "ghbdtn", std::nullopt},
        {"ghbdtn \t", "ghbdtn", " \t"},     {"ghbdtn,", "ghbdtn,", std::nullopt},  // punctuation does not end a word
    };
    const Date now{500};
    for (const Case& c : cases) {
        TextBuffer buffer;
        typeText(buffer, c.typed);
        std::optional<BufferedCandidate> expected;
        if (c.word) {
            expected = BufferedCandidate{*c.word, c.boundary, now};
        }
        EXPECT_EQ(LayoutSwitchPolicy::bufferedCandidate(buffer, now), expected) << '"' << c.typed << '"';
    }
}

TEST(LayoutSwitchPolicy, RememberedWordServesOnlyWhenTheBufferHasNoneAndItIsFreshAndNotFromTheFuture) {
    const Date now{500};
    const TimeInterval maxAge = 0.5;
    const BufferedCandidate fromBuffer{"ntcn", std::nullopt, now};
    struct Case {
        const char* name;
        const char* typed;
        std::optional<TimeInterval> rememberedAge;
        std::optional<BufferedCandidate> expected;
    };
    const auto remembered = [&](TimeInterval age) { return BufferedCandidate{"ghbdtn", " ", now - age}; };
    const Case cases[] = {
        {"buffer first", "ntcn", 0.25, fromBuffer},
        {"buffer without a remembered word", "ntcn", std::nullopt, fromBuffer},
        {"remembered just now", "", 0.0, remembered(0.0)},
        {"remembered exactly at the limit", "", 0.5, remembered(0.5)},
        {"remembered too long ago", "", 0.625, std::nullopt},
        {"remembered in the future", "", -0.125, std::nullopt},
        {"nothing at all", " ", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        TextBuffer buffer;
        typeText(buffer, c.typed);
        std::optional<BufferedCandidate> rememberedWord;
        if (c.rememberedAge) {
            rememberedWord = remembered(*c.rememberedAge);
        }
        EXPECT_EQ(LayoutSwitchPolicy::resolveCandidate(buffer, rememberedWord, now, maxAge), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orv

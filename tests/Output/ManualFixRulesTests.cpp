#include "Output/ManualFixRules.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using ReplacementOutcome::failed, ReplacementOutcome::replaced, ReplacementOutcome::unverified;

TEST(ManualFixRules, LearningFromALastWordFix) {
    const struct {
        const char* name;
        ManualFixRules::LearningInput input;
        bool learns;
    } cases[] = {
        {"double tap", {true, true, false, replaced}, true},
        {"double tap, unconfirmed", {true, true, false, unverified}, true},
        {"hotkey by default", {true, false, false, replaced}, false},
        {"hotkey allowed", {true, false, true, replaced}, true},
        {"hotkey allowed, unconfirmed", {true, false, true, unverified}, false},
        {"learning off", {false, true, true, replaced}, false},
        {"not written", {true, true, true, failed}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ManualFixRules::shouldLearnFromLastWordFix(c.input), c.learns);
    }
}

TEST(ManualFixRules, OnlySingleChangedWordsAreReversible) {
    const struct {
        const char* name;
        std::optional<std::string> original;
        std::optional<std::string> replacement;
        bool reversible;
    } cases[] = {
        {"a word", "ghbdtn", "привет", true},
        {"unchanged", "ghbdtn", "ghbdtn", false},
        {"a text missing", std::nullopt, "привет", false},
        {"a space", "ghbdtn vbh", "привет мир", false},
        {"a line feed", "ghbdtn\nvbh", "привет\nмир", false},
        {"a line separator", "ghbdtn", "привет\u2028", false},
        {"a no-break space", "ghbdtn\u00a0", "привет", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacementResult result;
        result.outcome = replaced;
        result.originalText = c.original;
        result.replacementText = c.replacement;
        EXPECT_EQ(ManualFixRules::isReversible(result), c.reversible);
    }
}

TEST(ManualFixRules, UndoWindowAndApplication) {
    const Date made{1000};
    const struct {
        const char* name;
        std::optional<std::string> madeIn;
        std::optional<std::string> front;
        TimeInterval after;
        bool usable;
    } cases[] = {
        {"same application, at once", "com.example.editor", "com.example.editor", 0, true},
        {"exactly at the window's end", "com.example.editor", "com.example.editor", 30.0, true},
        {"past the window", "com.example.editor", "com.example.editor", 30.001, false},
        {"another application", "com.example.editor", "com.example.mail", 1, false},
        {"no application either time", std::nullopt, std::nullopt, 1, true},
        {"application now unknown", "com.example.editor", std::nullopt, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CorrectionSnapshot snapshot;
        snapshot.bundleID = c.madeIn;
        snapshot.createdAt = made;
        const Date now{made.timeIntervalSinceReferenceDate + c.after};
        EXPECT_EQ(ManualFixRules::isUndoUsable(snapshot, c.front, now), c.usable);
    }
}

}  // namespace
}  // namespace orv

#include "Output/ReplacerDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Confirmation = ReplacementConfirmation;
using Outcome = ReplacementOutcome;

constexpr const char* kKeystrokeApp = "com.anthropic.claudefordesktop";
const std::string kThirtyLetters(30, 'a');

TEST(TextReplacerTypedWord, ChecksTheWordThenAsksTheMutatorAndReadsItsAnswer) {
    struct Case {
        const char* name;
        std::string word;
        std::optional<std::string> boundary;
        std::string replacement;
        bool allowUnverified;
        Confirmation answer;
        Outcome outcome;
        // What the mutator was allowed; none when it was not asked.
        std::optional<bool> fallbacksAllowed;
    };
    const Case cases[] = {
        {"confirmed", "ghbdtn", " ", "привет", true, Confirmation::confirmed, Outcome::replaced, true},
        {"not confirmed", "ghbdtn", " ", "привет", true, Confirmation::notConfirmed, Outcome::indeterminate, true},
        {"unverifiable after a space", "ghbdtn", " ", "привет", true, Confirmation::unavailable, Outcome::unverified,
         true},
        {"unverifiable after Return", "ghbdtn", "\n", "привет", true, Confirmation::unavailable, Outcome::failed,
         false},
        {"unverifiable after Tab", "ghbdtn", "\t", "привет", true, Confirmation::unavailable, Outcome::failed, false},
        {"unverifiable with an empty boundary", "ghbdtn", "", "привет", true, Confirmation::unavailable,
         Outcome::unverified, true},
        {"unverifiable without a boundary", "ghbdtn", std::nullopt, "привет", true, Confirmation::unavailable,
         Outcome::unverified, true},
        {"unverified writes not allowed", "ghbdtn", " ", "привет", false, Confirmation::unavailable, Outcome::failed,
         false},
        {"32 characters with the boundary", kThirtyLetters, "  ", "x", true, Confirmation::confirmed, Outcome::replaced,
         true},
        {"33 characters with the boundary", kThirtyLetters, "   ", "x", true, Confirmation::confirmed, Outcome::failed,
         std::nullopt},
        {"33 characters without a boundary", kThirtyLetters + "bbb", std::nullopt, "x", true, Confirmation::confirmed,
         Outcome::failed, std::nullopt},
        {"word with a space", "ghb dtn", " ", "привет", true, Confirmation::confirmed, Outcome::failed, std::nullopt},
        {"word with a line separator", "ghb\u2028dtn", std::nullopt, "привет", true, Confirmation::confirmed,
         Outcome::failed, std::nullopt},
        {"boundary with a letter", "ghbdtn", " b", "привет", true, Confirmation::confirmed, Outcome::failed,
         std::nullopt},
        {"empty replacement", "ghbdtn", " ", "", true, Confirmation::confirmed, Outcome::nothingToReplace,
         std::nullopt},
        {"nothing typed", "", "", "привет", true, Confirmation::confirmed, Outcome::nothingToReplace, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        desk.mutator.script = {{c.answer}};
        const ReplacementResult result = desk.typed(c.word, c.replacement, c.boundary, c.allowUnverified);

        EXPECT_EQ(result.outcome, c.outcome);
        ASSERT_EQ(desk.mutator.typedRequests.size(), c.fallbacksAllowed ? 1u : 0u);
        if (c.fallbacksAllowed) {
            EXPECT_EQ(desk.mutator.typedRequests[0].allowFallbacks, *c.fallbacksAllowed);
            EXPECT_EQ(desk.mutator.typedRequests[0].boundary, c.boundary);
            EXPECT_EQ(result,
                      (ReplacementResult{c.outcome, LayoutDirection::enToRu, c.word, c.replacement, c.boundary}));
        } else {
            EXPECT_EQ(result, (ReplacementResult{c.outcome, {}, {}, {}, {}}));
        }
        EXPECT_TRUE(desk.keys.sent.empty());
    }
}

TEST(TextReplacerTypedWord, LeavesSecureAndDisabledContextsAlone) {
    struct Case {
        const char* name;
        std::function<void(ReplacerDesk&)> arrange;
        Outcome outcome;
    };
    const Case cases[] = {
        {"secure input", [](ReplacerDesk& d) { d.desktop.applications.secureEventInput = true; },
         Outcome::skippedSecureInput},
        {"password field", [](ReplacerDesk& d) { d.desktop.applications.focusedField()->secure = true; },
         Outcome::skippedBlacklisted},
        {"disabled application", [](ReplacerDesk& d) { d.front("com.apple.Terminal"); }, Outcome::skippedBlacklisted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        c.arrange(desk);
        EXPECT_EQ(desk.typed("ghbdtn", "привет", " "), (ReplacementResult{c.outcome, {}, {}, {}, {}}));
        EXPECT_TRUE(desk.mutator.typedRequests.empty());
    }
}

TEST(TextReplacerTypedWord, ReplacesKeyByKeyBehindASpaceInAKeystrokeApplication) {
    ReplacerDesk desk;
    desk.front(kKeystrokeApp);
    const ReplacementResult result = desk.typed("lf", "да", "  ");

    EXPECT_EQ(result, (ReplacementResult{Outcome::unverified, LayoutDirection::enToRu, "lf", "да", "  "}));
    EXPECT_EQ(desk.keys.sent, (std::vector<std::string>{"<L>", "<L>", "<BS>", "<BS>", "д", "а", "<R>", "<R>"}));
    EXPECT_TRUE(desk.mutator.typedRequests.empty());

    // After Return the word goes to the mutator like anywhere else, and may not stay unverified.
    ReplacerDesk returned;
    returned.front(kKeystrokeApp);
    EXPECT_EQ(returned.typed("lf", "да", "\n").outcome, Outcome::failed);
    ASSERT_EQ(returned.mutator.typedRequests.size(), 1u);
    EXPECT_FALSE(returned.mutator.typedRequests[0].allowFallbacks);
}

TEST(TextReplacerTypedWord, TypesTheWordItselfWhenTheKeysBypassAccessibility) {
    ReplacerDesk desk;
    desk.keys.bypasses = true;
    EXPECT_EQ(desk.typed("ghbdtn", "привет", " ").outcome, Outcome::replaced);
    EXPECT_EQ(desk.keys.sent, (std::vector<std::string>{"<BS>", "<BS>", "<BS>", "<BS>", "<BS>", "<BS>", "<BS>", "п",
                                                        "р", "и", "в", "е", "т", " "}));
    EXPECT_EQ(desk.typed("ghbdtn", "привет", "\n").outcome, Outcome::failed);
    EXPECT_TRUE(desk.mutator.typedRequests.empty());
}

// Keys dropped unsent (the user typed on while a modifier kept them waiting) leave the word as typed, however the
// replacement sent them; keys that went out leave the outcome as the field's answer had it.
TEST(TextReplacerTypedWord, AWordWhoseKeysWereDroppedUnsentFails) {
    struct Case {
        const char* name;
        std::function<void(ReplacerDesk&)> arrange;
        Outcome delivered;
    };
    const Case cases[] = {
        {"erased and typed when the field cannot be read",
         [](ReplacerDesk& d) {
             d.keys.pasting = false;
             d.mutator.script = {{Confirmation::unavailable, ScriptedMutator::Fallback::eraseAndPaste}};
         },
         Outcome::unverified},
        {"erased and pasted",
         [](ReplacerDesk& d) {
             d.mutator.script = {{Confirmation::unavailable, ScriptedMutator::Fallback::eraseAndPaste}};
         },
         Outcome::unverified},
        {"key by key in a keystroke application", [](ReplacerDesk& d) { d.front(kKeystrokeApp); }, Outcome::unverified},
        {"typed where the keys bypass Accessibility", [](ReplacerDesk& d) { d.keys.bypasses = true; },
         Outcome::replaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool dropped : {false, true}) {
            ReplacerDesk desk;
            c.arrange(desk);
            desk.keys.droppingRuns = dropped;
            const ReplacementResult result = desk.typed("ghbdtn", "привет", " ");
            EXPECT_GE(desk.keys.runs, 1);
            EXPECT_EQ(result.outcome, dropped ? Outcome::failed : c.delivered);
        }
    }
}

// The layout of the replacement is selected right behind the keys that typed it, before any key the user typed after
// them; the result says whether it was. Where the replacement goes in by a paste or an Accessibility write, or its keys
// are dropped, nothing is selected here.
TEST(TextReplacerTypedWord, SelectsTheLayoutRightBehindTheKeysOfTheReplacement) {
    struct Case {
        const char* name;
        std::function<void(ReplacerDesk&)> arrange;
        bool behindTheKeys;
    };
    const Case cases[] = {
        {"erased and typed when the field cannot be read",
         [](ReplacerDesk& d) {
             d.keys.pasting = false;
             d.mutator.script = {{Confirmation::unavailable, ScriptedMutator::Fallback::eraseAndPaste}};
         },
         true},
        {"key by key in a keystroke application", [](ReplacerDesk& d) { d.front(kKeystrokeApp); }, true},
        {"erased and pasted",
         [](ReplacerDesk& d) {
             d.mutator.script = {{Confirmation::unavailable, ScriptedMutator::Fallback::eraseAndPaste}};
         },
         false},
        {"written through Accessibility",
         [](ReplacerDesk& d) {
             d.mutator.script = {{Confirmation::confirmed, ScriptedMutator::Fallback::none}};
         },
         false},
        {"keys dropped unsent",
         [](ReplacerDesk& d) {
             d.keys.pasting = false;
             d.keys.droppingRuns = true;
             d.mutator.script = {{Confirmation::unavailable, ScriptedMutator::Fallback::eraseAndPaste}};
         },
         false},
    };
    for (const Case& c : cases) {
        for (const bool selected : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (selected ? ", selected" : ", refused"));
            ReplacerDesk desk;
            c.arrange(desk);
            int asked = 0;
            const ReplacementResult result =
                desk.run(desk.replacer.replaceTypedWord("ghbdtn", "привет", LayoutDirection::enToRu, " ", true, [&] {
                    ++asked;
                    return selected;
                }));

            EXPECT_EQ(asked, c.behindTheKeys ? 1 : 0);
            EXPECT_EQ(result.layoutSwitched, c.behindTheKeys && selected);
            if (c.behindTheKeys) {
                ASSERT_FALSE(desk.keys.sent.empty());
                EXPECT_EQ(desk.keys.sent.back(), "<after>") << "after every key of the replacement";
            }
        }
    }
}

}  // namespace
}  // namespace orv

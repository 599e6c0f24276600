#include "Output/ReplacerDesk.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace orv {
namespace {

using Step = ScriptedMutator::Step;

const ReplacementResult kDropped{ReplacementOutcome::failed, {}, {}, {}, {}};

std::vector<std::string> typedWords(const ScriptedMutator& mutator) {
    std::vector<std::string> words;
    for (const auto& request : mutator.typedRequests) {
        words.push_back(request.typed);
    }
    return words;
}

TEST(TextReplacerQueue, RunsRequestsOneAtATimeInRequestOrder) {
    ReplacerDesk desk;
    desk.mutator.script = {{ReplacementConfirmation::confirmed, ScriptedMutator::Fallback::none, true},
                           {ReplacementConfirmation::confirmed}};
    auto first = desk.start(desk.replacer.replaceTypedWord("ghbdtn", "привет", {}, " ", true));
    auto second = desk.start(desk.replacer.replaceTypedWord("vbh", "мир", {}, " ", true));
    desk.time.advance(1);

    EXPECT_EQ(typedWords(desk.mutator), (std::vector<std::string>{"ghbdtn"}));
    EXPECT_EQ(desk.replacer.queuedMutationCount(), 2);
    // Typing over a replacement in flight would hit the wrong text.
    EXPECT_FALSE(desk.replacer.replaceLastCharacter("x"));

    desk.mutator.release();
    desk.time.settle();
    EXPECT_EQ(typedWords(desk.mutator), (std::vector<std::string>{"ghbdtn", "vbh"}));
    EXPECT_EQ(first.result->value().outcome, ReplacementOutcome::replaced);
    EXPECT_EQ(second.result->value().outcome, ReplacementOutcome::replaced);
    EXPECT_EQ(desk.replacer.queuedMutationCount(), 0);
    EXPECT_TRUE(desk.replacer.replaceLastCharacter("x"));
}

TEST(TextReplacerQueue, DropsAStaleOrCancelledRequestWithoutStoppingTheOnesBehindIt) {
    struct Case {
        const char* name;
        std::function<void(ReplacerDesk&, ReplacerDesk::Running&)> moveOn;
    };
    const Case cases[] = {
        {"a letter typed meanwhile",
         [](ReplacerDesk& d, auto&) {
             d.replacer.setMutationContextGeneration(d.replacer.mutationContextGeneration() + 1);
         }},
        {"another application in front", [](ReplacerDesk& d, auto&) { d.front("com.example.other"); }},
        {"no application in front", [](ReplacerDesk& d, auto&) { d.desktop.applications.clearFrontmost(); }},
        {"the caller gave up", [](ReplacerDesk&, ReplacerDesk::Running& stale) { stale.handle.cancel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplacerDesk desk;
        desk.mutator.script = {{ReplacementConfirmation::confirmed, ScriptedMutator::Fallback::none, true},
                               {ReplacementConfirmation::confirmed}};
        auto running = desk.start(desk.replacer.replaceTypedWord("ghbdtn", "привет", {}, " ", true));
        auto stale = desk.start(desk.replacer.replaceTypedWord("vbh", "мир", {}, " ", true));
        desk.time.settle();
        c.moveOn(desk, stale);
        auto later = desk.start(desk.replacer.replaceTypedWord("lheu", "друг", {}, " ", true));
        desk.time.settle();
        desk.mutator.release();
        desk.time.settle();

        EXPECT_EQ(stale.result->value(), kDropped);
        EXPECT_EQ(typedWords(desk.mutator), (std::vector<std::string>{"ghbdtn", "lheu"}));
        EXPECT_EQ(later.result->value().outcome, ReplacementOutcome::replaced);
        EXPECT_EQ(desk.replacer.queuedMutationCount(), 0);
    }
}

TEST(TextReplacerQueue, AKeyItLearnsOfOnlyWhenItCatchesUpWithTheTypingDropsTheRequest) {
    ReplacerDesk desk;
    bool typedMeanwhile = true;
    desk.keys.onCatchUp = [&] {
        if (std::exchange(typedMeanwhile, false)) {
            desk.replacer.setMutationContextGeneration(desk.replacer.mutationContextGeneration() + 1);
        }
    };
    auto request = desk.start(desk.replacer.replaceTypedWord("ghbdtn", "привет", {}, " ", true));
    desk.time.settle();

    EXPECT_EQ(request.result->value(), kDropped);
    EXPECT_TRUE(desk.mutator.typedRequests.empty());
    EXPECT_TRUE(desk.keys.sent.empty());
}

// The request stands for the text when it is made; the task may first run turns later, after more keys.
TEST(TextReplacerQueue, ARequestForTextThatMovedOnBeforeItsTaskStartedIsDropped) {
    ReplacerDesk desk;
    Task<ReplacementResult> request = desk.replacer.replaceTypedWord("ghbdtn", "привет", {}, " ", true);
    desk.replacer.setMutationContextGeneration(desk.replacer.mutationContextGeneration() + 1);
    auto running = desk.start(std::move(request));
    desk.time.settle();

    EXPECT_EQ(running.result->value(), kDropped);
    EXPECT_TRUE(desk.mutator.typedRequests.empty());
    EXPECT_TRUE(desk.keys.sent.empty());
}

TEST(TextReplacerQueue, ReplacesTheLastCharacterAtOnceUnlessTheContextIsSkipped) {
    ReplacerDesk desk;
    EXPECT_TRUE(desk.replacer.replaceLastCharacter("ё!"));
    EXPECT_EQ(desk.keys.sent, (std::vector<std::string>{"<BS>", "ё!"}));

    desk.desktop.applications.secureEventInput = true;
    EXPECT_FALSE(desk.replacer.replaceLastCharacter("x"));
    EXPECT_EQ(desk.keys.sent.size(), 2u);
}

}  // namespace
}  // namespace orv

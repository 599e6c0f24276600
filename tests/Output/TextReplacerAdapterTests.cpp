#include "Output/TextReplacerAdapter.hpp"

#include "Engine/EngineDoubles.hpp"
#include "Output/ReplacerDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Confirmation = ReplacementConfirmation;

ReplacementPlan plan(bool allowEventFallback, std::optional<std::string> suffix = " ") {
    ReplacementPlan plan;
    plan.originalWord = "ghbdtn";
    plan.insertText = "привет";
    plan.preservedSuffix = std::move(suffix);
    plan.seq = 7;
    plan.allowEventFallback = allowEventFallback;
    return plan;
}

struct AdapterDesk : ReplacerDesk {
    testing::FakeInputSources inputSources;
    TextReplacerAdapter adapter{replacer, inputSources, time.monotonicClock()};
    std::optional<ReplaceAck> ack;

    void replace(ReplacementPlan plan) { startTask(time.mainQueue(), deliver(adapter.replace(std::move(plan)), ack)); }

    static Task<void> deliver(Task<ReplaceAck> task, std::optional<ReplaceAck>& out) { out = co_await std::move(task); }
};

TEST(TextReplacerAdapter, ReplacesThePlansWordAndAcknowledgesWhenTheResultArrives) {
    struct Case {
        const char* name;
        bool allowEventFallback;
        Confirmation answer;
        AckOutcome outcome;
    };
    const Case cases[] = {
        {"confirmed", true, Confirmation::confirmed, AckOutcome::applied},
        {"written unverified", true, Confirmation::unavailable, AckOutcome::fallbackUsed},
        {"not confirmed", true, Confirmation::notConfirmed, AckOutcome::timedOut},
        {"unverifiable and not allowed", false, Confirmation::unavailable, AckOutcome::refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdapterDesk desk;
        desk.mutator.script = {{c.answer, ScriptedMutator::Fallback::none, true}};
        desk.replace(plan(c.allowEventFallback));
        desk.time.advance(0.25);
        const MonotonicInstant arrival = desk.time.monotonicClock().now();
        desk.mutator.release();
        desk.time.settle();

        EXPECT_EQ(desk.ack, (ReplaceAck{7, arrival, c.outcome}));
        ASSERT_EQ(desk.mutator.typedRequests.size(), 1u);
        const TypedTextReplacement& request = desk.mutator.typedRequests[0];
        EXPECT_EQ(request.typed, "ghbdtn");
        EXPECT_EQ(request.replacement, "привет");
        EXPECT_EQ(request.boundary, " ");
        EXPECT_EQ(request.allowFallbacks, c.allowEventFallback);
    }
}

// The plan's layout is selected right behind the keys that typed the replacement, unless the user typed on, and the
// acknowledgement says whether it was.
TEST(TextReplacerAdapter, SelectsThePlansLayoutBehindTheReplacementsKeys) {
    struct Case {
        const char* name;
        std::optional<Layout> layout;
        bool typedOn;
        std::vector<LayoutDirection> selected;
    };
    const Case cases[] = {
        {"Russian", Layout::ru, false, {LayoutDirection::enToRu}},
        {"English", Layout::en, false, {LayoutDirection::ruToEn}},
        {"Russian, the user typed on", Layout::ru, true, {}},
        {"none", std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdapterDesk desk;
        desk.keys.pasting = false;
        desk.mutator.script = {{Confirmation::unavailable, ScriptedMutator::Fallback::eraseAndPaste}};
        desk.inputSources.typedOn = c.typedOn;
        ReplacementPlan switching = plan(true);
        switching.switchLayoutAfter = c.layout;
        desk.replace(switching);
        desk.time.settle();

        ASSERT_TRUE(desk.ack);
        EXPECT_EQ(desk.ack->outcome, AckOutcome::fallbackUsed);
        EXPECT_EQ(desk.inputSources.selected, c.selected);
        EXPECT_EQ(desk.ack->layoutSwitched, !c.selected.empty());
    }
}

TEST(TextReplacerAdapter, RefusesWhatTheReplacerLeavesAlone) {
    AdapterDesk desk;
    desk.desktop.applications.secureEventInput = true;
    desk.replace(plan(true));
    desk.time.settle();
    ASSERT_TRUE(desk.ack);
    EXPECT_EQ(desk.ack->outcome, AckOutcome::refused);
    EXPECT_FALSE(desk.adapter.replaceLastCharacter("x"));
}

}  // namespace
}  // namespace orv

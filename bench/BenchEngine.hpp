#pragma once

#include "Engine/CorrectionOrchestrator.hpp"
#include "Engine/EngineDoubles.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Support/ScriptedScheduler.hpp"

namespace orv::bench {

// Answers every replacement at once, as made.
class ImmediateReplacer final : public Replacer {
public:
    Task<ReplaceAck> replace(ReplacementPlan plan) override {
        co_return ReplaceAck{plan.seq, MonotonicInstant{}, AckOutcome::applied};
    }
    bool replaceLastCharacter(std::string_view) override { return true; }
};

// Drops delayed work, so that the keystroke benchmark measures the intake and not a queue's bookkeeping.
class DiscardingMainQueue final : public MainQueue {
public:
    DispatchTime now() const override { return {}; }
    void asyncAfter(DispatchTime, std::shared_ptr<DispatchWorkItem>) override {}
};

struct Engine {
    explicit Engine(MainQueue& queue)
        : orchestrator(CorrectionOrchestrator::Collaborators{appRules, replacer, inputSources, settings, learned,
                                                             negative, profiles, terms, statistics, clock, scheduler,
                                                             queue, monotonicClock}) {}

    FakeClock clock{Date{1000}};
    FakeMonotonicClock monotonicClock;
    ScriptedScheduler scheduler{clock};
    orv::testing::FakeAppRules appRules;
    ImmediateReplacer replacer;
    orv::testing::FakeInputSources inputSources;
    orv::testing::FakeSettings settings;
    InMemoryUserDefaults defaults;
    LearnedCorrectionsStore learned{defaults, 512};
    NegativeCorrectionsStore negative{defaults, 512};
    AppProfilesStore profiles{defaults};
    UserTermsStore terms{defaults, 512};
    orv::testing::CountingStatistics statistics;
    CorrectionOrchestrator orchestrator;
};

}  // namespace orv::bench

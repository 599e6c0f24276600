#pragma once

#include "Engine/CorrectionOrchestrator.hpp"
#include "Engine/EngineDoubles.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Support/Completion.hpp"
#include "Support/Unicode.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace orv::testing {

// Keeps every plan; acknowledges them when the test says so, oldest first.
class ScriptedReplacer final : public Replacer {
public:
    explicit ScriptedReplacer(const MonotonicClock& clock) : clock_(clock) {}

    Task<ReplaceAck> replace(ReplacementPlan plan) override {
        plans.push_back(plan);
        Completion<ReplaceAck>& answer = pending_.emplace_back();
        seqs_.push_back(plan.seq);
        co_return co_await answer.value();
    }

    bool replaceLastCharacter(std::string_view text) override {
        lastCharacterReplacements.emplace_back(text);
        return acceptsLastCharacter;
    }

    // `layoutSwitched` when the replacer selected the plan's layout right behind the replacement's keys.
    void acknowledge(AckOutcome outcome, bool layoutSwitched = false) {
        ASSERT_FALSE(pending_.empty()) << "no replacement is waiting";
        pending_.front().complete(ReplaceAck{seqs_.front(), clock_.now(), outcome, layoutSwitched});
        pending_.pop_front();
        seqs_.pop_front();
    }

    std::vector<ReplacementPlan> plans;
    std::vector<std::string> lastCharacterReplacements;
    bool acceptsLastCharacter = true;

private:
    const MonotonicClock& clock_;
    std::deque<Completion<ReplaceAck>> pending_;
    std::deque<std::uint64_t> seqs_;
};

// Writes down what the engine tells the controller; withdrawals reach the statistics as the controller's do.
struct RecordingDelegate final : CorrectionOrchestrator::Delegate {
    explicit RecordingDelegate(CountingStatistics& statistics) : statistics(statistics) {}

    void discardPendingLayoutSwitchCandidate() override {}
    void publishDiagnostic(const CorrectionDiagnostic& diagnostic) override { diagnostics.push_back(diagnostic); }
    void recordTypingActivity(std::int64_t characters, double) override { typedCharacters += characters; }
    void recordOutcome(ReplacementOutcome outcome) override { outcomes.push_back(outcome); }
    void recordCorrection(const std::string& original, const std::string& replacement) override {
        corrections.emplace_back(original, replacement);
    }
    void publishReversibleCorrection(const CorrectionSnapshot& snapshot) override { snapshots.push_back(snapshot); }
    void publishImpactSnapshot() override {}
    void withdrawAutomaticCorrection() override {
        ++withdrawals;
        statistics.withdrawAutomaticCorrection();
    }

    CountingStatistics& statistics;
    std::vector<CorrectionDiagnostic> diagnostics;
    std::vector<ReplacementOutcome> outcomes;
    std::vector<std::pair<std::string, std::string>> corrections;
    std::vector<CorrectionSnapshot> snapshots;
    std::int64_t typedCharacters = 0;
    int withdrawals = 0;
};

// The simulated main queue, keeping every item submitted to it, so that no two of them share an address.
class RecordingMainQueue final : public MainQueue {
public:
    explicit RecordingMainQueue(MainQueue& queue) : queue_(queue) {}

    DispatchTime now() const override { return queue_.now(); }
    void asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) override {
        submitted.push_back(item);
        queue_.asyncAfter(deadline, std::move(item));
    }
    using MainQueue::asyncAfter;

    std::vector<std::shared_ptr<DispatchWorkItem>> submitted;

private:
    MainQueue& queue_;
};

// The orchestrator on simulated time: its clocks, scheduler and main queue move only when the test moves them.
class OrchestratorFixture : public ::testing::Test {
protected:
    OrchestratorFixture() { orchestrator.delegate = &delegate; }

    // Types text as the keyboard path reports it: whitespace is a boundary, "\b" a Backspace.
    void type(std::string_view text) {
        for (const std::string& character : unicode::graphemes(text)) {
            if (character == "\b") {
                orchestrator.handleBackspace();
            } else if (unicode::isWhiteSpace(*unicode::firstScalar(character))) {
                orchestrator.handleWordBoundary(character);
            } else {
                orchestrator.handleCharacterTyped(character);
            }
        }
    }

    // Runs what is due now.
    void settle() { time.settle(); }

    // Moves every clock forward and runs what falls due on the way.
    void advance(double seconds) { time.advance(seconds); }

    std::string_view sessionToken() const {
        const auto* building = std::get_if<TypingSession::State::Building>(&orchestrator.session().state.value);
        return building ? std::string_view(building->token) : std::string_view();
    }
    bool sessionIdle() const {
        return std::holds_alternative<TypingSession::State::Idle>(orchestrator.session().state.value);
    }

    SimTime time;
    RecordingMainQueue mainQueue{time.mainQueue()};
    FakeAppRules appRules;
    ScriptedReplacer replacer{time.monotonicClock()};
    FakeInputSources inputSources;
    FakeSettings settings;
    InMemoryUserDefaults defaults;
    LearnedCorrectionsStore learned{defaults, 512};
    NegativeCorrectionsStore negative{defaults, 512};
    AppProfilesStore profiles{defaults};
    UserTermsStore terms{defaults, 512};
    CountingStatistics statistics;
    RecordingDelegate delegate{statistics};
    CorrectionOrchestrator orchestrator{CorrectionOrchestrator::Collaborators{
        appRules, replacer, inputSources, settings, learned, negative, profiles, terms, statistics, time.clock(),
        time.scheduler(), mainQueue, time.monotonicClock()}};
};

}  // namespace orv::testing

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Clock.hpp"
#include "Support/ManualMainQueue.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orv;

// 2025-03-12 14:30 UTC.
const Date kNow = Date::fromTimeIntervalSince1970(1741789800);

// A document at every bound: 90 days, 20 examples, 200 words in each list, 50 applications, every achievement
// unlocked; each application was active on `activeDays` days. Recording a word it already counts keeps it that
// size.
CorrectionStatsState fullDocument(const CorrectionStatsStore& store, int activeDays) {
    CorrectionStatsState state;
    state.periodIdentifier = store.monthIdentifier(kNow);
    state.installDate = kNow.timeIntervalSince1970() - (activeDays + 140) * 86400.0;
    state.manualCorrections = 4000;
    state.automaticCorrections = 12000;
    state.monthlyAutoCorrections = 900;
    state.savedKeystrokes = 150000;
    state.typingCharacters = 3000000;
    state.activeTypingSeconds = 600000;
    std::set<std::string> days;
    for (int day = activeDays - 1; day >= 0; --day) {
        const std::string id = store.dayIdentifier(kNow - day * 86400.0);
        days.insert(id);
        if (day < 90) {
            state.dailyBuckets.emplace_back(id, 40, 130, 1900, 33000, 6600);
        }
    }
    for (int i = 0; i < 20; ++i) {
        state.recentExamples.push_back(CorrectionExample{"1741789800000-0F8E2C1A-7B3D-4E5F-9A6B-1C2D3E4F5A6B",
                                                         "ghbdtn rfr ltkf", "привет как дела",
                                                         CorrectionKind::automatic, kNow.timeIntervalSince1970()});
    }
    for (int i = 0; i < 200; ++i) {
        const WordStat stat{i + 1, kNow.timeIntervalSince1970() - i, "ghbdtn" + std::to_string(i)};
        state.monthlyMostCorrectedWords["привет" + std::to_string(i)] = stat;
        state.lifetimeMostCorrectedWords["привет" + std::to_string(i)] = stat;
    }
    state.monthlyMostCorrectedWords["привет"] = WordStat{500, 0, "ghbdtn"};
    state.lifetimeMostCorrectedWords["привет"] = WordStat{500, 0, "ghbdtn"};
    for (int i = 0; i < 49; ++i) {
        const std::string id = "com.example.application" + std::to_string(i);
        state.appCorrectionStats[id] = AppCorrectionStat(id, "Application " + std::to_string(i), 300, 40, 0,
                                                         kNow.timeIntervalSince1970(), days);
    }
    state.appCorrectionStats["com.example.app"] =
        AppCorrectionStat("com.example.app", "Example", 300, 40, 0, kNow.timeIntervalSince1970(), days);
    for (int i = 0; i < 41; ++i) {
        const std::string id = "achievement_" + std::to_string(i);
        state.unlockedAchievements[id] = AchievementUnlock{id, 1.0, std::nullopt};
    }
    state.usedAutoModes = {"normal", "aggressive"};
    return state;
}

// The store as the program has it: changes are written on the main queue a second later, which these benchmarks
// leave to the write benchmark below.
struct FullStore {
    explicit FullStore(int activeDays) {
        store.save(fullDocument(store, activeDays));
        const auto stored = defaults.data(CorrectionStats::storageKey);
        documentBytes = stored ? static_cast<double>(stored->size()) : 0;
    }

    InMemoryUserDefaults defaults;
    ManualMainQueue queue;
    FakeClock clock{kNow};
    CorrectionStatsStore store{defaults, LocalTimeCalendar::current(), [this] { return clock.now(); },
                               CorrectionStatsStore::kSharedMaxExamples, &queue};
    double documentBytes = 0;
};

constexpr int kSixtyDays = 60;
constexpr int kAYear = 365;

void describe(benchmark::State& state, const FullStore& full) {
    state.counters["documentBytes"] = full.documentBytes;
    state.SetLabel(state.range(0) == kAYear ? "a year of daily use: 50 applications active on each of 365 days"
                                            : "50 applications active on 60 days each");
}

void recordAutomaticCorrection(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        full.store.recordAutomaticCorrection("ghbdtn", "привет", "com.example.app", "Example", AutoMode::normal);
    }
    describe(state, full);
}

// One flush of typing activity, as every twelfth typed character brings.
void recordTypingActivity(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        full.store.recordTypingActivity(12, 2.5);
    }
    describe(state, full);
}

// The snapshot of a document that has not changed since the last one.
void impactSnapshot(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(full.store.impactSnapshot());
    }
    describe(state, full);
}

// The snapshot after each change, as the published snapshot is remade while a screen shows it.
void impactSnapshotAfterAChange(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        full.store.recordTypingActivity(12, 2.5);
        benchmark::DoNotOptimize(full.store.impactSnapshot());
    }
    describe(state, full);
}

// The write on the queue's turn: the whole document encoded into the defaults.
void writeTheDocument(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        full.store.recordTypingActivity(12, 2.5);
        state.ResumeTiming();
        full.store.flush();
    }
    describe(state, full);
}

BENCHMARK(recordAutomaticCorrection)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(recordTypingActivity)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(impactSnapshot)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(impactSnapshotAfterAChange)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeTheDocument)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Clock.hpp"
#include "Support/ManualMainQueue.hpp"
#include "YearOfStatistics.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>

namespace {

using namespace orv;

// 2025-03-12 14:30 UTC.
const Date kNow = Date::fromTimeIntervalSince1970(1741789800);

// The store as the program has it: changes are written on the main queue a second later, encoded on a thread of
// the store's own, which these benchmarks leave to the write benchmark below.
struct FullStore {
    explicit FullStore(int activeDays) {
        store.save(bench::fullStatisticsDocument(store, kNow, activeDays));
        const auto stored = defaults.data(CorrectionStats::storageKey);
        documentBytes = stored ? static_cast<double>(stored->size()) : 0;
    }

    InMemoryUserDefaults defaults;
    ManualMainQueue queue;
    FakeClock clock{kNow};
    CorrectionStatsStore store{defaults,
                               LocalTimeCalendar::current(),
                               [this] { return clock.now(); },
                               CorrectionStatsStore::kSharedMaxExamples,
                               &queue,
                               CorrectionStatsStore::Encoding::onAThreadOfItsOwn};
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

// The same after another key of the same defaults was written, as the settings and the other stores do.
void recordAutomaticCorrectionAfterAnotherKey(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    std::int64_t writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        full.defaults.set("anotherKey", PropertyListValue(++writes));
        state.ResumeTiming();
        full.store.recordAutomaticCorrection("ghbdtn", "привет", "com.example.app", "Example", AutoMode::normal);
    }
    describe(state, full);
}

// The first correction recorded by a store made over the stored document, as after a start: the store has had the
// moment a start gives it before the user's first correction, which is left out.
void firstRecordAfterStart(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    full.store.flush();
    for (auto _ : state) {
        state.PauseTiming();
        auto started = std::make_unique<CorrectionStatsStore>(
            full.defaults, LocalTimeCalendar::current(), [&full] { return full.clock.now(); },
            CorrectionStatsStore::kSharedMaxExamples, &full.queue, CorrectionStatsStore::Encoding::onAThreadOfItsOwn);
        started->flush();
        state.ResumeTiming();
        started->recordAutomaticCorrection("ghbdtn", "привет", "com.example.app", "Example", AutoMode::normal);
        state.PauseTiming();
        started.reset();
        state.ResumeTiming();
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

// A write of the changes to the document, up to the bytes stored in the defaults, as the main thread takes part
// in it: the queue's turn that starts the write and, once the encoding elsewhere is done, the turn that stores the
// bytes. The wait between the two is left out. Called with the timing paused.
void timeTheWrite(benchmark::State& state, FullStore& full) {
    const std::optional<std::uint64_t> stored = full.defaults.changeCount(CorrectionStats::storageKey);
    state.ResumeTiming();
    full.queue.advance(CorrectionStatsStore::kWriteDelay);
    state.PauseTiming();
    // The bytes come back on a turn of their own, unless they were quick enough for the turn above.
    while (full.queue.pendingCount() == 0 && full.defaults.changeCount(CorrectionStats::storageKey) == stored) {
        std::this_thread::yield();
    }
    state.ResumeTiming();
    full.queue.drain();
}

// The write after a flush of typing activity.
void writeTheDocument(benchmark::State& state) {
    FullStore full(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        full.store.recordTypingActivity(12, 2.5);
        timeTheWrite(state, full);
    }
    describe(state, full);
}

constexpr int kSaved = 0;
constexpr int kStoredByAnotherWriter = 1;

// The first write after the whole document was replaced, by a save or by another writer's value that the next
// operation decodes, as the main thread takes part in it; a year of use. The replacement and the operation after it,
// milliseconds of their own, are left out, and so is the moment the store has before the write comes due a second
// later.
void firstWriteAfterTheDocumentIsReplaced(benchmark::State& state) {
    FullStore full(kAYear);
    const CorrectionStatsState year = bench::fullStatisticsDocument(full.store, kNow, kAYear);
    const std::string text = *encodeCorrectionStats(year);
    const PropertyListValue bytes(PropertyListValue::Data(text.begin(), text.end()));
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == kSaved) {
            full.store.save(year);
        } else {
            full.defaults.set(CorrectionStats::storageKey, bytes);
            full.store.loadState();
        }
        full.store.flush();
        full.store.recordTypingActivity(12, 2.5);
        timeTheWrite(state, full);
    }
    describe(state, full);
    state.SetLabel(state.range(0) == kSaved ? "a year of daily use, saved"
                                            : "a year of daily use, stored by another writer");
}

BENCHMARK(recordAutomaticCorrection)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(recordAutomaticCorrectionAfterAnotherKey)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
// Each start decodes the document outside the timing, for tens of milliseconds: a run of its own length would take
// minutes.
BENCHMARK(firstRecordAfterStart)->Arg(kSixtyDays)->Arg(kAYear)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(recordTypingActivity)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(impactSnapshot)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(impactSnapshotAfterAChange)->Arg(kSixtyDays)->Arg(kAYear)->Unit(benchmark::kMicrosecond);
// Each write waits, outside the timing, for milliseconds of encoding elsewhere: a run of its own length would take
// minutes.
BENCHMARK(writeTheDocument)->Arg(kSixtyDays)->Arg(kAYear)->Iterations(300)->Unit(benchmark::kMicrosecond);
// Each replacement encodes or decodes the document outside the timing, for tens of milliseconds.
BENCHMARK(firstWriteAfterTheDocumentIsReplaced)
    ->Arg(kSaved)
    ->Arg(kStoredByAnotherWriter)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

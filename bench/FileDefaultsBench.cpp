#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Clock.hpp"
#include "Support/ManualMainQueue.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

// 2025-03-12 14:30 UTC.
const Date kNow = Date::fromTimeIntervalSince1970(1741789800);

// A statistics store over file-backed defaults in a scratch folder, both writing at once or through a queue.
struct StatsOnFile {
    explicit StatsOnFile(MainQueue* writeQueue)
        : defaults(
              "com.orvelandis.bench", folder.path(), [] { return std::chrono::system_clock::now(); }, writeQueue),
          store(
              defaults, LocalTimeCalendar::current(), [this] { return clock.now(); },
              CorrectionStatsStore::kSharedMaxExamples, writeQueue) {}

    // What the correction path does when an automatic correction is applied: count it, then record it.
    void countedCorrection() {
        store.countAutomaticCorrection();
        store.recordAutomaticCorrection("ghbdtn", "привет", "com.example.app", "Example", AutoMode::normal);
    }

    // A folder of its own, so the figures never depend on (or touch) the user's configuration.
    TemporaryFolder folder;
    FileUserDefaults defaults;
    FakeClock clock{kNow};
    CorrectionStatsStore store;
};

// Without a queue: every change is written before the call returns.
void countedCorrectionWritingAtOnce(benchmark::State& state) {
    StatsOnFile stats(nullptr);
    for (auto _ : state) {
        stats.countedCorrection();
    }
}

// The correction path alone; the statistics' write comes a second later on the queue, and the file's on the
// turn after, outside the timing.
void countedCorrectionCoalesced(benchmark::State& state) {
    ManualMainQueue queue;
    StatsOnFile stats(&queue);
    for (auto _ : state) {
        stats.countedCorrection();
        state.PauseTiming();
        queue.advance(CorrectionStatsStore::kWriteDelay);
        state.ResumeTiming();
    }
}

// The correction path and the writes that follow it, which take both changes at once.
void countedCorrectionAndItsWrite(benchmark::State& state) {
    ManualMainQueue queue;
    StatsOnFile stats(&queue);
    for (auto _ : state) {
        stats.countedCorrection();
        queue.advance(CorrectionStatsStore::kWriteDelay);
    }
}

// Each of these writes the file, durably, on the main thread or on the writer's; a run of its own length would
// make the writes it leaves to the writer, outside the timing, pile up by the ten thousand. A fixed count keeps
// every run within seconds.
constexpr benchmark::IterationCount kCorrections = 200;

BENCHMARK(countedCorrectionWritingAtOnce)->Iterations(kCorrections)->Unit(benchmark::kMicrosecond);
BENCHMARK(countedCorrectionCoalesced)->Iterations(kCorrections)->Unit(benchmark::kMicrosecond);
BENCHMARK(countedCorrectionAndItsWrite)->Iterations(kCorrections)->Unit(benchmark::kMicrosecond);

}  // namespace

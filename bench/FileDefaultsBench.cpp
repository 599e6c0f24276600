#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Clock.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace orv;

// 2025-03-12 14:30 UTC.
const Date kNow = Date::fromTimeIntervalSince1970(1741789800);

// A private folder of its own, so the figures never depend on (or touch) the user's configuration.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orv-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What the correction path does when an automatic correction is applied: count it, then record it.
void countedCorrection(benchmark::State& state) {
    ScratchFolder folder;
    FileUserDefaults defaults("com.orvelandis.bench", folder.path());
    FakeClock clock{kNow};
    CorrectionStatsStore store{defaults, LocalTimeCalendar::current(), [&clock] { return clock.now(); },
                               CorrectionStatsStore::kSharedMaxExamples};
    for (auto _ : state) {
        store.countAutomaticCorrection();
        store.recordAutomaticCorrection("ghbdtn", "привет", "com.example.app", "Example", AutoMode::normal);
    }
}

BENCHMARK(countedCorrection)->Unit(benchmark::kMicrosecond);

}  // namespace

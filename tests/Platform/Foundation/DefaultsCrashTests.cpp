#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Foundation/PropertyListJson.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv {
namespace {

constexpr const char* kCrashDomain = "com.orvelandis.test";
constexpr int kKeysInTurn = 8;
// Large enough that a kill often lands while the file is being written, not only between writes.
constexpr std::size_t kPaddingSize = 64 * 1024;

std::string roundKey(std::int64_t round) {
    return "round-" + std::to_string(round % kKeysInTurn);
}

// Flushes round after round, each with values that differ from the last, and reports every completed flush.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int report) {
    ManualMainQueue neverDrained;
    FileUserDefaults defaults(
        kCrashDomain, folder, [] { return std::chrono::system_clock::now(); }, &neverDrained);
    defaults.set("padding", std::string(kPaddingSize, 'x'));
    for (std::int64_t round = 1;; ++round) {
        defaults.set("round", round);
        defaults.set(roundKey(round), round);
        defaults.flush();
        if (::write(report, &round, sizeof round) != sizeof round) {
            ::_exit(1);
        }
    }
}

// The writer process; killed and reaped however the test ends.
class Writer {
public:
    explicit Writer(const std::filesystem::path& folder) {
        int ends[2];
        if (::pipe(ends) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            writeUntilKilled(folder, ends[1]);
        }
        ::close(ends[1]);
        reports_ = ends[0];
    }
    ~Writer() {
        kill();
        ::close(reports_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    // The next completed round, or none once the writer is gone and every report is read.
    std::optional<std::int64_t> nextReport() {
        std::int64_t round = 0;
        ssize_t count;
        do {
            count = ::read(reports_, &round, sizeof round);
        } while (count < 0 && errno == EINTR);
        return count == sizeof round ? std::optional(round) : std::nullopt;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
};

TEST(DefaultsCrashTest, AKilledWriterLeavesACompleteFileWithEveryFlushedValue) {
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> flushesBeforeKill(1, 4);
    std::uniform_int_distribution<int> microsecondsBeforeKill(0, 3000);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        TemporaryFolder folder;
        Writer writer(folder.path());
        std::int64_t flushed = 0;
        for (int i = flushesBeforeKill(random); i > 0; --i) {
            flushed = writer.nextReport().value_or(flushed);
        }
        ASSERT_GT(flushed, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(microsecondsBeforeKill(random)));
        writer.kill();
        while (const std::optional<std::int64_t> report = writer.nextReport()) {
            flushed = *report;
        }

        const std::string bytes = readBytes(folder.path() / (std::string(kCrashDomain) + ".json"));
        const auto decoded = decodeDefaultsFile(bytes);
        const auto* document = std::get_if<DecodedDefaults>(&decoded);
        ASSERT_NE(document, nullptr) << bytes.substr(0, 200);
        EXPECT_TRUE(document->undecodableKeys.empty());
        const PropertyListValue::Dictionary& values = document->values;
        ASSERT_TRUE(values.contains("round"));
        const std::int64_t* saved = values.at("round").getIf<std::int64_t>();
        ASSERT_NE(saved, nullptr);
        EXPECT_GE(*saved, flushed);
        // One round's values, never a mix of two.
        EXPECT_EQ(values.at(roundKey(*saved)), PropertyListValue(*saved));
        EXPECT_EQ(values.at("padding"), PropertyListValue(std::string(kPaddingSize, 'x')));
    }
}

}  // namespace
}  // namespace orv

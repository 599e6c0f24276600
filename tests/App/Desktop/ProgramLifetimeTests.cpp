#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Stats/CorrectionStats.hpp"
#include "Stats/CorrectionStatsJson.hpp"
#include "UI/Kit/KitApplication.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iterator>

namespace orv {
namespace {

std::ptrdiff_t threadsOfThisProcess() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

// A program's run over defaults and a queue of its own: typing recorded at its very end, when the write of the
// statistics is still a second away.
void runProgram(QtMainQueue& mainQueue, InMemoryUserDefaults& defaults) {
    DesktopApplication program(mainQueue, defaults, DesktopApplication::UserFiles::leftAlone);
    program.launch();
    program.terminate();
    CorrectionStatsStore::shared().recordTypingActivity(30, 10);
}

// The shared statistics refer to the program's defaults and queue, and write from a thread of their own: they end
// with the program, before its defaults and queue go, having written what they held into the defaults, and leave
// no thread behind to write into what is gone.
TEST(ProgramLifetime, TheSharedStatisticsEndWithTheProgram) {
    ensureKitApplication();
    {
        // Qt's own threads, started on first use, stay for the process.
        QtMainQueue mainQueue;
        InMemoryUserDefaults defaults;
        runProgram(mainQueue, defaults);
    }
    const std::ptrdiff_t threadsBefore = threadsOfThisProcess();
    QtMainQueue mainQueue;
    InMemoryUserDefaults defaults;

    runProgram(mainQueue, defaults);

    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    const std::optional<PropertyListValue::Data> stored = defaults.data(CorrectionStats::storageKey);
    ASSERT_TRUE(stored);
    const std::optional<CorrectionStatsState> statistics =
        decodeCorrectionStats(nlohmann::json::parse(stored->begin(), stored->end())).state;
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->typingCharacters, 30);
}

}  // namespace
}  // namespace orv

#include "Platform/Qt/QtMainQueue.hpp"
#include "Platform/Qt/CoreApplication.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

class QtMainQueueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureCoreApplication(); }

    // Spins the event loop until the condition holds or two seconds pass.
    static bool processEventsUntil(const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return condition();
    }

    QtMainQueue queue;
    std::vector<std::string> ran;
};

TEST_F(QtMainQueueTest, RunsOnLaterTurnsInSubmissionAndDeadlineOrder) {
    queue.asyncAfter(0.05, [&] { ran.push_back("delayed"); });
    auto cancelled = queue.asyncAfter(0.01, [&] { ran.push_back("cancelled"); });
    queue.async([&] { ran.push_back("first"); });
    queue.async([&] { ran.push_back("second"); });
    cancelled->cancel();
    EXPECT_TRUE(ran.empty());

    ASSERT_TRUE(processEventsUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "delayed"}));
}

TEST_F(QtMainQueueTest, AcceptsWorkFromOtherThreadsAndRunsItOnTheMainThread) {
    std::thread::id ranOn;
    std::thread([&] { queue.async([&] { ranOn = std::this_thread::get_id(); }); }).join();
    ASSERT_TRUE(processEventsUntil([&] { return ranOn != std::thread::id(); }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(QtMainQueueTest, DestructionReleasesWorkThatNeverRan) {
    auto captured = std::make_shared<int>(0);
    {
        QtMainQueue shortLived;
        shortLived.asyncAfter(60.0, [captured] {});
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace orv

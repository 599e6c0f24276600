#include "Support/Clock.hpp"
#include "Support/Completion.hpp"
#include "Support/LogCapture.hpp"
#include "Support/MainQueueScheduler.hpp"
#include "Support/ManualMainQueue.hpp"
#include "Support/ScriptedScheduler.hpp"
#include "Support/Task.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

class TaskTest : public ::testing::Test {
protected:
    ManualMainQueue queue;
    FakeClock clock{Date{0}};
    ScriptedScheduler scheduler{clock};
    std::vector<std::string> steps;

    void advanceScheduler(double seconds) {
        clock.advance(seconds);
        scheduler.runDue(clock.now());
        queue.drain();
    }
};

Task<int> doubled(int value, std::vector<std::string>& steps) {
    steps.push_back("child " + std::to_string(value));
    co_return value * 2;
}

Task<void> sleeper(Scheduler& scheduler, std::vector<std::string>& steps, std::string name, double seconds) {
    steps.push_back(name + " start");
    const bool slept = co_await sleep(scheduler, seconds);
    steps.push_back(name + (slept ? " woke" : " cancelled"));
}

TEST_F(TaskTest, StartsOnALaterTurnAndRunsChildrenInline) {
    auto parent = [](std::vector<std::string>& steps) -> Task<void> {
        steps.push_back("parent");
        const int a = co_await doubled(1, steps);
        const int b = co_await doubled(a, steps);
        steps.push_back("result " + std::to_string(b));
    };
    TaskHandle handle = startTask(queue, parent(steps));
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(handle.isFinished());
    queue.drain();
    EXPECT_EQ(steps, (std::vector<std::string>{"parent", "child 1", "child 2", "result 4"}));
    EXPECT_TRUE(handle.isFinished());
}

TEST_F(TaskTest, SleepsInterleaveByDeadline) {
    startTask(queue, sleeper(scheduler, steps, "long", 2.0));
    startTask(queue, sleeper(scheduler, steps, "short", 1.0));
    queue.drain();
    EXPECT_EQ(steps, (std::vector<std::string>{"long start", "short start"}));
    advanceScheduler(1.0);
    advanceScheduler(1.0);
    EXPECT_EQ(steps, (std::vector<std::string>{"long start", "short start", "short woke", "long woke"}));
}

TEST_F(TaskTest, CancellingDuringSleepEndsItEarlyOnTheMainQueue) {
    TaskHandle handle = startTask(queue, sleeper(scheduler, steps, "task", 60.0));
    queue.drain();
    handle.cancel();
    EXPECT_EQ(steps.back(), "task start");  // never resumed inside cancel()
    queue.drain();
    EXPECT_EQ(steps.back(), "task cancelled");
    EXPECT_TRUE(handle.isFinished());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(TaskTest, SleepAfterCancellationReturnsAtOnceAndTheTokenIsShared) {
    CancellationToken token;
    auto twoSleeps = [](Scheduler& scheduler, std::vector<std::string>& steps) -> Task<void> {
        co_await sleeper(scheduler, steps, "first", 1.0);
        co_await sleeper(scheduler, steps, "second", 1.0);
        steps.push_back(co_await cancellationRequested() ? "saw cancel" : "not cancelled");
        const CancellationToken seenInside = co_await currentCancellationToken();
        steps.push_back(seenInside.isCancelled() ? "its token is the started one" : "another token");
    };
    startTask(queue, twoSleeps(scheduler, steps), token);
    queue.drain();
    token.cancel();
    queue.drain();
    EXPECT_EQ(steps, (std::vector<std::string>{"first start", "first cancelled", "second start", "second cancelled",
                                               "saw cancel", "its token is the started one"}));
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterAndNeverEscapeTheQueue) {
    auto thrower = []() -> Task<int> {
        throw std::runtime_error("secret detail");
        co_return 0;
    };
    auto catching = [](auto thrower, std::vector<std::string>& steps) -> Task<void> {
        try {
            co_await thrower();
        } catch (const std::runtime_error&) {
            steps.push_back("caught");
        }
        co_await thrower();  // this one escapes the task
        steps.push_back("unreachable");
    };
    LogCapture capture;
    TaskHandle handle = startTask(queue, catching(thrower, steps));
    EXPECT_NO_THROW(queue.drain());
    EXPECT_EQ(steps, (std::vector<std::string>{"caught"}));
    EXPECT_TRUE(handle.isFinished());
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].level, LogLevel::fault);
    EXPECT_FALSE(capture.contains("secret detail"));
}

TEST_F(TaskTest, FramesAreFreedWhenNothingCanResumeThem) {
    auto tracked = std::make_shared<int>(0);
    auto holdsResource = [](std::shared_ptr<int> resource, Scheduler& scheduler) -> Task<void> {
        co_await sleep(scheduler, 100.0);
        ++*resource;
    };
    {
        // A sleeping task outlives its handle: the scheduled wake-up keeps it.
        { startTask(queue, holdsResource(tracked, scheduler)); }
        queue.drain();
        EXPECT_EQ(tracked.use_count(), 2);
        advanceScheduler(100.0);
        EXPECT_EQ(*tracked, 1);
        EXPECT_EQ(tracked.use_count(), 1);
    }
    {
        // A task whose scheduler goes away with its wake-up is freed with it.
        auto shortLived = std::make_unique<ScriptedScheduler>(clock);
        startTask(queue, holdsResource(tracked, *shortLived));
        queue.drain();
        EXPECT_EQ(tracked.use_count(), 2);
        shortLived.reset();
        EXPECT_EQ(tracked.use_count(), 1);
    }
    {
        // A task sleeping on the main queue itself is freed when that queue goes.
        auto mainQueue = std::make_unique<ManualMainQueue>();
        MainQueueScheduler mainScheduler(*mainQueue);
        startTask(*mainQueue, holdsResource(tracked, mainScheduler));
        mainQueue->drain();
        EXPECT_EQ(tracked.use_count(), 2);
        mainQueue.reset();
        EXPECT_EQ(tracked.use_count(), 1);
    }
    {
        // A task never started is freed with its Task object.
        auto unstarted = holdsResource(tracked, scheduler);
        EXPECT_EQ(tracked.use_count(), 2);
    }
    EXPECT_EQ(tracked.use_count(), 1);
}

TEST_F(TaskTest, RunsOnTheRealSchedulerOfTheMainQueue) {
    MainQueueScheduler mainScheduler(queue);
    startTask(queue, sleeper(mainScheduler, steps, "task", 0.5));
    queue.drain();
    EXPECT_EQ(steps, (std::vector<std::string>{"task start"}));
    queue.advance(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"task start", "task woke"}));
}

TEST_F(TaskTest, CompletionsResumeTheirTaskOnALaterTurn) {
    auto waiter = [](Completion<int>& completion, std::vector<std::string>& steps) -> Task<void> {
        steps.push_back("waiting");
        steps.push_back("got " + std::to_string(co_await completion.value()));
    };
    Completion<int> later;
    startTask(queue, waiter(later, steps));
    queue.drain();
    later.complete(7);
    later.complete(8);  // only the first value counts
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting"}));
    queue.drain();
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting", "got 7"}));

    Completion<int> already;
    already.complete(3);
    startTask(queue, waiter(already, steps));
    queue.drain();
    EXPECT_EQ(steps.back(), "got 3");
}

TEST_F(TaskTest, ATaskWaitingOnAnAbandonedCompletionIsFreed) {
    auto tracked = std::make_shared<int>(0);
    auto waiter = [](std::shared_ptr<int> resource, Completion<int>& completion) -> Task<void> {
        *resource += co_await completion.value();
    };
    {
        auto completion = std::make_unique<Completion<int>>();
        startTask(queue, waiter(tracked, *completion));
        queue.drain();
        EXPECT_EQ(tracked.use_count(), 2);
        completion.reset();
    }
    EXPECT_EQ(tracked.use_count(), 1);
}

}  // namespace
}  // namespace orv

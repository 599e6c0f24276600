#include "Support/MainQueueScheduler.hpp"
#include "Support/ManualMainQueue.hpp"
#include "Support/SerialQueue.hpp"
#include "Support/ThreadScheduling.hpp"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

TEST(ManualMainQueue, NeverRunsInsideTheSubmittingCall) {
    ManualMainQueue queue;
    std::vector<std::string> ran;
    queue.async([&] {
        ran.push_back("outer");
        queue.async([&] { ran.push_back("posted-while-running"); });
        EXPECT_EQ(ran.size(), 1u);
    });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "posted-while-running"}));
}

TEST(ManualMainQueue, AdvanceRunsDelayedWorkInDeadlineOrder) {
    ManualMainQueue queue;
    std::vector<std::string> ran;
    queue.asyncAfter(0.3, [&] { ran.push_back("0.3"); });
    queue.asyncAfter(0.1, [&] { ran.push_back("0.1"); });
    queue.asyncAfter(0.1, [&] { ran.push_back("0.1-second"); });
    auto cancelled = queue.asyncAfter(0.2, [&] { ran.push_back("cancelled"); });
    cancelled->cancel();
    EXPECT_EQ(queue.pendingCount(), 3u);

    queue.advance(0.15);
    EXPECT_EQ(ran, (std::vector<std::string>{"0.1", "0.1-second"}));
    queue.advance(0.15);
    EXPECT_EQ(ran, (std::vector<std::string>{"0.1", "0.1-second", "0.3"}));
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(ManualMainQueue, ReleasesWorkThatNeverRan) {
    auto captured = std::make_shared<int>(1);
    {
        ManualMainQueue queue;
        auto item = queue.asyncAfter(10.0, [captured] {});
        EXPECT_EQ(captured.use_count(), 2);
    }
    EXPECT_EQ(captured.use_count(), 1);
}

// A timer armed again and again submits one item: it runs once per submission, keeps its work until cancelled,
// and may cancel itself while it runs.
TEST(ManualMainQueue, AReusableItemRunsAtEverySubmissionUntilCancelled) {
    ManualMainQueue queue;
    auto captured = std::make_shared<int>(1);
    int runs = 0;
    std::shared_ptr<DispatchWorkItem> item;
    item = DispatchWorkItem::reusable([&runs, &item, captured] {
        if (++runs == 3) {
            item->cancel();
        }
    });
    for (int submission = 1; submission <= 4; ++submission) {
        queue.asyncAfter(queue.now(), item);
        queue.drain();
        EXPECT_EQ(runs, std::min(submission, 3)) << submission;
    }
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(MainQueueScheduler, RunsOnALaterTurnAndHonoursCancel) {
    ManualMainQueue queue;
    MainQueueScheduler scheduler(queue);
    int runs = 0;
    scheduler.schedule(0, [&] { ++runs; });
    scheduler.schedule(-1, [&] { ++runs; });  // negative counts as zero
    EXPECT_EQ(runs, 0);
    queue.drain();
    EXPECT_EQ(runs, 2);

    auto token = scheduler.schedule(1.0, [&] { ++runs; });
    token->cancel();
    EXPECT_TRUE(token->isCancelled());
    queue.advance(2.0);
    EXPECT_EQ(runs, 2);

    auto ranToken = scheduler.schedule(std::numeric_limits<double>::quiet_NaN(), [&] { ++runs; });
    queue.drain();
    ranToken->cancel();  // after it ran: only the flag changes
    EXPECT_TRUE(ranToken->isCancelled());
    EXPECT_EQ(runs, 3);
}

TEST(SerialQueue, RunsInOrderOffTheCallingThreadAndFinishesOnDestruction) {
    std::vector<int> order;
    std::thread::id workerThread;
    {
        SerialQueue queue("com.orvelandis.test");
        for (int i = 0; i < 100; ++i) {
            queue.async([&order, &workerThread, i] {
                order.push_back(i);
                workerThread = std::this_thread::get_id();
            });
        }
        queue.async([] { throw std::runtime_error("must not stop the worker"); });
        queue.async([&order] { order.push_back(100); });
    }
    ASSERT_EQ(order.size(), 101u);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_NE(workerThread, std::this_thread::get_id());
}

// A save or a decode that competes with the main thread for the processor must let it go first, and must not
// keep a thread that wakes, such as the one reading the display server's answers, waiting for its turn.
TEST(SerialQueue, UtilityWorkRunsBelowItsMaker) {
    const ThreadScheduling maker = schedulingOfThisThread();
    const auto workerScheduling = [](SerialQueue::Priority priority) {
        ThreadScheduling scheduling;
        SerialQueue queue("com.orvelandis.test", priority);
        queue.async([&] { scheduling = schedulingOfThisThread(); });
        queue.waitForSubmittedWork();
        return scheduling;
    };
    const ThreadScheduling inherited = workerScheduling(SerialQueue::Priority::inherited);
    const ThreadScheduling utility = workerScheduling(SerialQueue::Priority::utility);

    EXPECT_EQ(inherited.nice, maker.nice);
    EXPECT_EQ(inherited.policy, maker.policy);
    EXPECT_GT(utility.nice, maker.nice);
    // Not the idle class, which a busy machine would starve.
    EXPECT_EQ(utility.policy, SCHED_OTHER);
    // Only a kernel that keeps a slice per thread reports one.
    if (maker.sliceNanoseconds != 0) {
        EXPECT_GT(utility.sliceNanoseconds, maker.sliceNanoseconds);
    }
    EXPECT_EQ(schedulingOfThisThread().nice, maker.nice);
}

// The statistics' decoding at start is waited for by the first correction; their writes are not.
TEST(SerialQueue, WorkSubmittedAfterLoweringRunsBelowItsMaker) {
    const ThreadScheduling maker = schedulingOfThisThread();
    ThreadScheduling before;
    ThreadScheduling after;
    SerialQueue queue("com.orvelandis.test");
    queue.async([&] { before = schedulingOfThisThread(); });
    queue.lowerForLaterWork();
    queue.async([&] { after = schedulingOfThisThread(); });
    queue.waitForSubmittedWork();

    EXPECT_EQ(before.nice, maker.nice);
    EXPECT_GT(after.nice, maker.nice);
    EXPECT_EQ(after.policy, SCHED_OTHER);
    EXPECT_EQ(schedulingOfThisThread().nice, maker.nice);
}

// The program's main thread asks for a shorter slice before it starts Qt, whose threads then have it too; a thread
// lowered afterwards keeps the long slice of its own. The shorter one still holds a frame's work: a thread that
// outruns its slice waits for a busy program's whole slice before it may end its frame.
TEST(SerialQueue, ThreadsStartedAfterAskingToAnswerPromptlyInheritIt) {
    bool kept = true;
    std::thread asking([&kept] {
        const ThreadScheduling before = schedulingOfThisThread();
        if (!answerPromptlyOnThisThread() || schedulingOfThisThread().sliceNanoseconds == 0) {
            kept = false;
            return;
        }
        const ThreadScheduling prompt = schedulingOfThisThread();
        ThreadScheduling inherited;
        ThreadScheduling lowered;
        std::thread([&] { inherited = schedulingOfThisThread(); }).join();
        SerialQueue utility("com.orvelandis.test", SerialQueue::Priority::utility);
        utility.async([&] { lowered = schedulingOfThisThread(); });
        utility.waitForSubmittedWork();

        EXPECT_EQ(prompt.nice, before.nice);
        EXPECT_EQ(prompt.policy, before.policy);
        if (before.sliceNanoseconds != 0) {
            EXPECT_LT(prompt.sliceNanoseconds, before.sliceNanoseconds);
            EXPECT_GE(prompt.sliceNanoseconds * 2, before.sliceNanoseconds);
        }
        EXPECT_EQ(inherited.sliceNanoseconds, prompt.sliceNanoseconds);
        EXPECT_GT(lowered.sliceNanoseconds, prompt.sliceNanoseconds);
    });
    asking.join();
    if (!kept) {
        GTEST_SKIP() << "this kernel keeps no slice per thread";
    }
}

TEST(SerialQueue, HandsResultsBackThroughTheMainQueue) {
    ManualMainQueue mainQueue;
    std::promise<void> posted;
    std::string result;
    {
        SerialQueue worker("com.orvelandis.test");
        worker.async([&] {
            mainQueue.async([&] { result = "done on main"; });
            posted.set_value();
        });
        posted.get_future().wait();
    }
    EXPECT_TRUE(result.empty());
    mainQueue.drain();
    EXPECT_EQ(result, "done on main");
}

}  // namespace
}  // namespace orv

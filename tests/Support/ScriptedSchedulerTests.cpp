#include "Support/Clock.hpp"
#include "Support/ScriptedScheduler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

class ScriptedSchedulerTest : public ::testing::Test {
protected:
    const Date start{1000};
    FakeClock clock{start};
    ScriptedScheduler scheduler{clock};
    std::vector<std::string> ran;

    std::shared_ptr<Cancellable> record(double delay, std::string name) {
        return scheduler.schedule(delay, [this, name] { ran.push_back(name); });
    }
};

TEST_F(ScriptedSchedulerTest, RunDueTakesDeadlinesInOrderAndTiesInSchedulingOrder) {
    record(2, "late");
    record(1, "tie-a");
    record(1, "tie-b");
    record(3, "not-due");
    scheduler.runDue(start + 2);  // a deadline equal to the instant is due
    EXPECT_EQ(ran, (std::vector<std::string>{"tie-a", "tie-b", "late"}));
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(ScriptedSchedulerTest, NegativeAndNaNDelaysCountAsZero) {
    record(-5, "negative");
    record(std::numeric_limits<double>::quiet_NaN(), "nan");
    scheduler.runDue(start - 1);
    EXPECT_TRUE(ran.empty());
    scheduler.runDue(start);
    EXPECT_EQ(ran, (std::vector<std::string>{"negative", "nan"}));
}

TEST_F(ScriptedSchedulerTest, CancelledEntriesNeverRunAndLeavePending) {
    auto due = record(1, "due");
    auto later = record(10, "later");
    due->cancel();
    later->cancel();
    EXPECT_EQ(scheduler.pendingCount(), 0u);  // left out as soon as cancelled
    scheduler.runDue(start + 1);
    scheduler.runAll();
    EXPECT_TRUE(ran.empty());
}

TEST_F(ScriptedSchedulerTest, RunAllFollowsSchedulingOrderNotDeadlines) {
    record(5, "first");
    record(1, "second");
    scheduler.runAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ScriptedSchedulerTest, WorkScheduledWhileRunningWaitsForTheNextCall) {
    scheduler.schedule(0, [this] {
        ran.push_back("outer");
        record(0, "inner");  // already due at the clock's time
    });
    scheduler.runDue(start);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    scheduler.runDue(start);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));

    scheduler.schedule(0, [this] { record(0, "during-run-all"); });
    scheduler.runAll();
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST_F(ScriptedSchedulerTest, EntryCancelledByAnEarlierOneInTheSameCallStillRuns) {
    std::shared_ptr<Cancellable> second;
    scheduler.schedule(1, [&] { second->cancel(); });
    second = record(1, "second");
    scheduler.runDue(start + 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(ScriptedSchedulerTest, NestedRunsSeeOnlyWhatWasAddedSince) {
    scheduler.schedule(1, [this] {
        ran.push_back("a");
        record(0, "added");
        scheduler.runDue(start + 1);
    });
    record(1, "b");
    scheduler.runDue(start + 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "added", "b"}));
}

TEST_F(ScriptedSchedulerTest, TokensStayCancelledAndRunningDoesNotCancel) {
    auto token = record(0, "work");
    scheduler.runAll();
    EXPECT_FALSE(token->isCancelled());
    token->cancel();
    token->cancel();
    EXPECT_TRUE(token->isCancelled());
    EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
}  // namespace orv

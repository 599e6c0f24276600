#include "Permissions/PermissionsWatcher.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace orv {
namespace {

struct Reading {
    PermissionStatus accessibility;
    PermissionStatus inputMonitoring;
    bool needsAttention;

    bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    return out << toString(reading.accessibility) << "/" << toString(reading.inputMonitoring)
               << (reading.needsAttention ? " needsAttention" : " satisfied");
}

constexpr PermissionStatus kGranted = PermissionStatus::granted;
constexpr PermissionStatus kDenied = PermissionStatus::denied;
constexpr PermissionStatus kNotDetermined = PermissionStatus::notDetermined;

// Stands in for the controller: keeps every reading, and may act on one as the controller does.
class RecordingDelegate final : public PermissionsWatcher::Delegate {
public:
    void permissionsDidChange(PermissionStatus accessibility, PermissionStatus inputMonitoring,
                              bool needsAttention) override {
        readings.push_back({accessibility, inputMonitoring, needsAttention});
        if (onReading) {
            onReading();
        }
    }

    std::vector<Reading> readings;
    std::function<void()> onReading;
};

class PermissionsWatcherTest : public ::testing::Test {
protected:
    PermissionsWatcherTest() { watcher->setDelegate(&delegate); }

    void setPermissions(PrivacyAccess accessibility, PrivacyAccess inputMonitoring) {
        privacy.setAccessibility(accessibility);
        privacy.setInputMonitoring(inputMonitoring);
    }

    void advance(TimeInterval seconds) { time.advance(seconds); }

    std::vector<std::string> logMessages() const {
        std::vector<std::string> messages;
        for (const LogEntry& entry : log.entries()) {
            messages.push_back(entry.message);
        }
        return messages;
    }

    LogCapture log;
    SimTime time;
    ScriptedScheduler& scheduler = time.scheduler();
    SimPrivacyPermissions privacy;
    RecordingDelegate delegate;
    std::unique_ptr<PermissionsWatcher> watcher = std::make_unique<PermissionsWatcher>(
        Log(std::string(kBundleIdentifier), "permissions"), privacy, scheduler);
};

TEST_F(PermissionsWatcherTest, RefreshReportsTheReadingAndWhetherSomethingIsMissing) {
    struct Case {
        const char* name;
        PrivacyAccess accessibility;
        std::optional<AccessibilityReadResult> readOverride;
        PrivacyAccess inputMonitoring;
        Reading expected;
    };
    const Case cases[] = {
        {"both granted", PrivacyAccess::granted, std::nullopt, PrivacyAccess::granted, {kGranted, kGranted, false}},
        {"accessibility off", PrivacyAccess::denied, std::nullopt, PrivacyAccess::granted, {kDenied, kGranted, true}},
        {"input monitoring off", PrivacyAccess::granted, std::nullopt, PrivacyAccess::denied,
         {kGranted, kDenied, true}},
        {"input monitoring never asked counts as missing", PrivacyAccess::granted, std::nullopt,
         PrivacyAccess::undecided, {kGranted, kNotDetermined, true}},
        {"failed accessibility read counts as granted", PrivacyAccess::denied,
         AccessibilityReadResult::cannotComplete, PrivacyAccess::granted, {kGranted, kGranted, false}},
    };
    for (const Case& c : cases) {
        setPermissions(c.accessibility, c.inputMonitoring);
        privacy.setRoleReadOverride(c.readOverride);
        delegate.readings.clear();
        // The controller relies on the delegate having been told by the time refresh returns.
        EXPECT_EQ(watcher->refresh(), c.expected.needsAttention) << c.name;
        EXPECT_EQ(delegate.readings, std::vector<Reading>{c.expected}) << c.name;
    }
    EXPECT_TRUE(privacy.prompts().empty());
}

TEST_F(PermissionsWatcherTest, LogsTheFirstReadingAndEveryChangeOnly) {
    struct Step {
        PrivacyAccess accessibility;
        PrivacyAccess inputMonitoring;
        std::vector<std::string> newMessages;
    };
    const Step steps[] = {
        {PrivacyAccess::granted, PrivacyAccess::granted, {"permissions accessibility=granted inputMonitoring=granted"}},
        {PrivacyAccess::granted, PrivacyAccess::granted, {}},
        {PrivacyAccess::granted, PrivacyAccess::undecided,
         {"permissions accessibility=granted inputMonitoring=notDetermined"}},
        {PrivacyAccess::denied, PrivacyAccess::undecided,
         {"permissions accessibility=denied inputMonitoring=notDetermined"}},
        {PrivacyAccess::denied, PrivacyAccess::undecided, {}},
    };
    std::vector<std::string> expected;
    for (const Step& step : steps) {
        setPermissions(step.accessibility, step.inputMonitoring);
        watcher->refresh();
        expected.insert(expected.end(), step.newMessages.begin(), step.newMessages.end());
        EXPECT_EQ(logMessages(), expected);
    }
    EXPECT_EQ(delegate.readings.size(), std::size(steps));  // reported whether changed or not
    const LogEntry first = log.entries().front();
    EXPECT_EQ(first.level, LogLevel::info);
    EXPECT_EQ(first.subsystem, "com.orvelandis.menubar");
    EXPECT_EQ(first.category, "permissions");
}

TEST_F(PermissionsWatcherTest, FirstReadingMatchingTheInitialStatusesIsStillLogged) {
    setPermissions(PrivacyAccess::denied, PrivacyAccess::denied);
    watcher->refresh();
    EXPECT_EQ(logMessages(), std::vector<std::string>{"permissions accessibility=denied inputMonitoring=denied"});
}

TEST_F(PermissionsWatcherTest, PollsEverySecondWhileMissingAndStopsOnceBothAreGranted) {
    setPermissions(PrivacyAccess::granted, PrivacyAccess::undecided);
    watcher->refresh();
    watcher->start();
    ASSERT_TRUE(watcher->isPolling());
    delegate.readings.clear();

    advance(0.75);
    EXPECT_TRUE(delegate.readings.empty());
    advance(0.25);
    advance(2.0);
    const Reading missing{kGranted, kNotDetermined, true};
    EXPECT_EQ(delegate.readings, (std::vector<Reading>{missing, missing, missing}));
    EXPECT_EQ(log.entries().size(), 1U);  // ticks that change nothing stay out of the log

    // The user switches Input Monitoring on in the settings pane.
    privacy.setInputMonitoring(PrivacyAccess::granted);
    advance(1.0);
    EXPECT_EQ(delegate.readings.back(), (Reading{kGranted, kGranted, false}));
    EXPECT_FALSE(watcher->isPolling());
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    EXPECT_EQ(log.entries().size(), 2U);

    // Revoked while satisfied: unnoticed until someone refreshes, then polling resumes.
    const std::size_t reports = delegate.readings.size();
    privacy.setAccessibility(PrivacyAccess::denied);
    advance(5.0);
    EXPECT_EQ(delegate.readings.size(), reports);
    EXPECT_TRUE(watcher->refresh());
    EXPECT_TRUE(watcher->isPolling());
    advance(1.0);
    EXPECT_EQ(delegate.readings.size(), reports + 2);
}

TEST_F(PermissionsWatcherTest, StartPollsOnlyWhenTheLastReadingShowsSomethingMissing) {
    struct Case {
        const char* name;
        std::optional<std::pair<PrivacyAccess, PrivacyAccess>> readingBeforeStart;
        bool polls;
    };
    const Case cases[] = {
        {"no reading yet: the initial statuses are denied", std::nullopt, true},
        {"both granted", std::pair{PrivacyAccess::granted, PrivacyAccess::granted}, false},
        {"accessibility missing", std::pair{PrivacyAccess::denied, PrivacyAccess::granted}, true},
        {"input monitoring never asked", std::pair{PrivacyAccess::granted, PrivacyAccess::undecided}, true},
    };
    for (const Case& c : cases) {
        PermissionsWatcher fresh(Log(std::string(kBundleIdentifier), "permissions"), privacy, scheduler);
        if (c.readingBeforeStart) {
            setPermissions(c.readingBeforeStart->first, c.readingBeforeStart->second);
            fresh.refresh();
        }
        // A refresh while idle never arms the timer.
        EXPECT_FALSE(fresh.isPolling()) << c.name;
        fresh.start();
        EXPECT_TRUE(fresh.isWatching()) << c.name;
        EXPECT_EQ(fresh.isPolling(), c.polls) << c.name;
        EXPECT_EQ(scheduler.pendingCount(), c.polls ? 1U : 0U) << c.name;
    }
}

TEST_F(PermissionsWatcherTest, StartingAgainWhilePollingKeepsTheFirstSchedule) {
    watcher->start();
    advance(0.5);
    watcher->start();
    EXPECT_EQ(scheduler.pendingCount(), 1U);
    advance(0.5);
    EXPECT_EQ(delegate.readings.size(), 1U);
    EXPECT_EQ(scheduler.pendingCount(), 1U);
}

TEST_F(PermissionsWatcherTest, StopEndsPollingUntilTheNextStart) {
    setPermissions(PrivacyAccess::denied, PrivacyAccess::denied);
    watcher->refresh();
    watcher->start();
    watcher->stop();
    EXPECT_FALSE(watcher->isWatching());
    EXPECT_FALSE(watcher->isPolling());
    EXPECT_EQ(scheduler.pendingCount(), 0U);

    watcher->refresh();
    EXPECT_FALSE(watcher->isPolling());
    advance(3.0);
    EXPECT_EQ(delegate.readings.size(), 2U);

    // The last reading survives the stop, so a start polls again straight away.
    watcher->start();
    advance(1.0);
    EXPECT_EQ(delegate.readings.size(), 3U);
}

TEST_F(PermissionsWatcherTest, DelegateStoppingTheWatcherDuringATickEndsPolling) {
    watcher->start();
    delegate.onReading = [this] { watcher->stop(); };
    advance(3.0);
    EXPECT_EQ(delegate.readings.size(), 1U);
    EXPECT_EQ(scheduler.pendingCount(), 0U);
}

TEST_F(PermissionsWatcherTest, TickArrivingAfterTheWatcherIsGoneDoesNothing) {
    // Due at the same instant as the first tick but scheduled earlier, so it runs first and the tick,
    // already taken for that run, still comes round.
    scheduler.schedule(PermissionsWatcher::kPollingInterval, [this] { watcher.reset(); });
    watcher->start();
    advance(1.0);
    EXPECT_TRUE(delegate.readings.empty());
    EXPECT_EQ(scheduler.pendingCount(), 0U);
}

TEST_F(PermissionsWatcherTest, WithoutADelegateRefreshStillChecksAndLogs) {
    watcher->setDelegate(nullptr);
    setPermissions(PrivacyAccess::granted, PrivacyAccess::granted);
    EXPECT_FALSE(watcher->refresh());
    watcher->start();
    EXPECT_FALSE(watcher->isPolling());  // the reading was kept
    EXPECT_EQ(log.entries().size(), 1U);
    EXPECT_TRUE(delegate.readings.empty());
}

}  // namespace
}  // namespace orv

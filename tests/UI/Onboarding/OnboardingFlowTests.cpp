#include "UI/Onboarding/OnboardingFlow.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/PrivacyPermissions.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Platform/Workspace.hpp"
#include "Settings/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using Step = OnboardingFlow::Step;
using Trace = std::vector<std::string>;

constexpr PermissionStatus granted = PermissionStatus::granted;
constexpr PermissionStatus denied = PermissionStatus::denied;
constexpr PermissionStatus notDetermined = PermissionStatus::notDetermined;

// The controller and the system services as the onboarding reaches them, writing what is asked of them into
// one trace, so that the order across them shows. Statuses publish like the controller's: only on change.
class Desk final : public OnboardingControls, public PrivacyPermissions, public ProcessLauncher, public Workspace {
public:
    explicit Desk(SettingsStore& settings) : settings_(settings) {}

    Observable<PermissionStatus>& publishedAccessibilityStatus() override { return accessibility; }
    Observable<PermissionStatus>& publishedInputMonitoringStatus() override { return inputMonitoring; }
    Observable<bool>& publishedPermissionsNeeded() override { return permissionsNeeded; }
    Observable<bool>& publishedMonitorRunning() override { return monitorRunning; }

    bool ensureMonitorRunning() override {
        ++tapAttempts;
        if (!tapComesUpAtAttempt || tapAttempts < *tapComesUpAtAttempt) {
            return false;
        }
        monitorRunning.set(true);
        publish(granted, granted);
        return true;
    }
    void setEnabled(bool enabled, bool announce) override {
        trace.push_back(std::string(enabled ? "enable" : "disable") + (announce ? " announced" : " quietly") +
                        (settings_.clipboardHistoryEnabled() ? " with clipboard" : ""));
        settings_.setIsEnabled(enabled);
    }
    void refreshPermissions() override {
        trace.emplace_back("refresh");
        publish(nextReading.first, nextReading.second);
    }

    AccessibilityReadResult readSystemWideRole() override { return AccessibilityReadResult::success; }
    bool isProcessTrusted(bool prompt) override {
        if (prompt) {
            trace.emplace_back("ask accessibility");
        }
        return false;
    }
    PrivacyAccess listenEventAccess() override { return PrivacyAccess::denied; }
    bool requestListenEventAccess() override {
        trace.emplace_back("ask inputMonitoring");
        return false;
    }

    std::optional<int> run(const std::filesystem::path&, const std::vector<std::string>& arguments) override {
        trace.push_back("reset " + arguments.at(1));
        return 0;
    }
    bool launchAfterExit(ProcessId, const std::filesystem::path&, const std::vector<std::string>&) override {
        trace.emplace_back("relaunch");
        return true;
    }

    void openUrl(std::string_view url) override {
        trace.push_back("open " + std::string(url.substr(url.find('?') + 1)));
    }
    void revealInFileViewer(const std::filesystem::path&) override {}

    // What the permissions watcher would publish after a reading.
    void publish(PermissionStatus accessibilityNow, PermissionStatus inputMonitoringNow) {
        setIfChanged(accessibility, accessibilityNow);
        setIfChanged(inputMonitoring, inputMonitoringNow);
        setIfChanged(permissionsNeeded, accessibilityNow != granted || inputMonitoringNow != granted);
    }

    Observable<PermissionStatus> accessibility{denied};
    Observable<PermissionStatus> inputMonitoring{denied};
    Observable<bool> permissionsNeeded{false};
    Observable<bool> monitorRunning{false};
    // What a refresh reads; by default nothing changes.
    std::pair<PermissionStatus, PermissionStatus> nextReading{denied, denied};
    // Nothing: the tap never comes up.
    std::optional<int> tapComesUpAtAttempt;
    int tapAttempts = 0;
    Trace trace;

private:
    template <class T>
    static void setIfChanged(Observable<T>& observable, T value) {
        if (observable.get() != value) {
            observable.set(value);
        }
    }

    SettingsStore& settings_;
};

// One desktop with the program not yet onboarded; each case starts on a fresh one.
struct World {
    std::unique_ptr<OnboardingFlow> makeFlow(bool firstRun) {
        return std::make_unique<OnboardingFlow>(
            OnboardingServices{desk, settings, desk, desk, desk, application, time.mainQueue(), time.scheduler(),
                               time.monotonicClock()},
            firstRun, [this](OnboardingModule module) { completions.push_back(module); });
    }

    // The watcher's reading, made before the window opens; later refreshes read the same.
    void permissionsRead(PermissionStatus accessibility, PermissionStatus inputMonitoring) {
        desk.publish(accessibility, inputMonitoring);
        desk.nextReading = {accessibility, inputMonitoring};
    }

    // A first-run flow on the typing step, its automatic prompts already made.
    std::unique_ptr<OnboardingFlow> onTypingStep(PermissionStatus accessibility, PermissionStatus inputMonitoring) {
        permissionsRead(accessibility, inputMonitoring);
        auto flow = makeFlow(true);
        flow->select(OnboardingModule::typing);
        flow->continueWithSelection();
        desk.trace.clear();
        return flow;
    }

    // Both permissions turn granted in the panes while the tap is not yet in.
    void grantedWithoutTap() {
        desk.inputMonitoring.set(granted);
        desk.accessibility.set(granted);
    }

    SimTime time;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    Desk desk{settings};
    SimApplicationProcess application;
    std::vector<OnboardingModule> completions;
};

// A first run that ended with typing: correction switched on without an announcement, the user onboarded.
void expectFinishedWithTyping(const World& world) {
    EXPECT_EQ(world.completions, std::vector<OnboardingModule>{OnboardingModule::typing});
    EXPECT_EQ(world.desk.trace, Trace{"enable quietly"});
    EXPECT_TRUE(world.settings.isEnabled());
    EXPECT_TRUE(world.settings.hasOnboarded());
}

TEST(OnboardingFlow, ChoosingAToolCompletesWithItAndSwitchesToolsOnlyOnAFirstRun) {
    struct Case {
        const char* name;
        bool firstRun;
        OnboardingModule module;
        Trace trace;
        bool clipboardHistory;
        bool enabled;
        bool onboarded;
    };
    const Case cases[] = {
        {"first run, clipboard",
         true,
         OnboardingModule::clipboard,
         {"disable announced with clipboard"},
         true,
         false,
         true},
        {"first run, displays", true, OnboardingModule::displays, {"disable announced"}, false, false, true},
        {"first run, power", true, OnboardingModule::power, {"disable announced"}, false, false, true},
        {"later, typing", false, OnboardingModule::typing, {}, false, true, false},
        {"later, clipboard", false, OnboardingModule::clipboard, {}, false, true, false},
        {"later, power", false, OnboardingModule::power, {}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        const auto flow = world.makeFlow(c.firstRun);
        flow->continueWithSelection();
        EXPECT_TRUE(world.completions.empty()) << "nothing picked yet";

        flow->select(c.module);
        flow->continueWithSelection();
        EXPECT_EQ(world.completions, std::vector<OnboardingModule>{c.module});
        EXPECT_EQ(flow->step.get(), Step::chooseModule);
        EXPECT_EQ(world.desk.trace, c.trace);
        EXPECT_EQ(world.settings.clipboardHistoryEnabled(), c.clipboardHistory);
        EXPECT_EQ(world.settings.isEnabled(), c.enabled);
        EXPECT_EQ(world.settings.hasOnboarded(), c.onboarded);

        flow->continueWithSelection();
        EXPECT_EQ(world.completions.size(), 1U) << "completes once";
    }
}

TEST(OnboardingFlow, TypingOnAFirstRunAsksForWhatIsMissingBeforeStoringAnything) {
    struct Case {
        const char* name;
        PermissionStatus accessibility;
        PermissionStatus inputMonitoring;
        Trace trace;
    };
    const Case cases[] = {
        {"both refused",
         denied,
         denied,
         {"reset Accessibility", "refresh", "ask accessibility", "reset ListenEvent", "refresh",
          "ask inputMonitoring"}},
        {"input monitoring never asked",
         denied,
         notDetermined,
         {"reset Accessibility", "refresh", "ask accessibility", "ask inputMonitoring"}},
        {"only input monitoring missing", granted, denied, {"reset ListenEvent", "refresh", "ask inputMonitoring"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.permissionsRead(c.accessibility, c.inputMonitoring);
        const auto flow = world.makeFlow(true);
        flow->select(OnboardingModule::typing);
        flow->continueWithSelection();

        EXPECT_EQ(flow->step.get(), Step::typingPermissions);
        EXPECT_EQ(world.desk.trace, c.trace);
        EXPECT_TRUE(world.completions.empty());
        EXPECT_FALSE(world.settings.hasOnboarded());
    }
}

TEST(OnboardingFlow, TypingStepPassesStraightThroughWhenBothPermissionsAreGranted) {
    World world;
    world.permissionsRead(granted, granted);
    world.settings.setIsEnabled(false);
    const auto flow = world.makeFlow(true);
    flow->select(OnboardingModule::typing);
    flow->continueWithSelection();

    expectFinishedWithTyping(world);
}

TEST(OnboardingFlow, GoingBackKeepsTheSelectionAndNeverPromptsOrResetsTwice) {
    World world;
    const auto flow = world.onTypingStep(denied, notDetermined);
    flow->backToTools();
    EXPECT_EQ(flow->step.get(), Step::chooseModule);
    EXPECT_EQ(flow->selectedModule.get(), OnboardingModule::typing);

    flow->continueWithSelection();
    EXPECT_EQ(flow->step.get(), Step::typingPermissions);
    EXPECT_TRUE(world.desk.trace.empty()) << "the automatic prompts ran already";

    // Accessibility was reset by the first pass; Input Monitoring, refused since, was not.
    world.permissionsRead(denied, denied);
    flow->grant(Permission::accessibility);
    flow->grant(Permission::inputMonitoring);
    flow->grant(Permission::inputMonitoring);
    EXPECT_EQ(world.desk.trace, (Trace{"ask accessibility", "open Privacy_Accessibility", "reset ListenEvent",
                                       "refresh", "ask inputMonitoring", "open Privacy_ListenEvent",
                                       "ask inputMonitoring", "open Privacy_ListenEvent"}));
}

TEST(OnboardingFlow, GrantRequestsByStatusAndAlwaysOpensThePane) {
    struct Case {
        const char* name;
        PermissionStatus status;
        Trace trace;
    };
    const Case cases[] = {
        {"granted", granted, {"ask inputMonitoring", "open Privacy_ListenEvent"}},
        {"never asked", notDetermined, {"ask inputMonitoring", "open Privacy_ListenEvent"}},
        {"refused", denied, {"reset ListenEvent", "refresh", "ask inputMonitoring", "open Privacy_ListenEvent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.permissionsRead(granted, c.status);
        world.makeFlow(false)->grant(Permission::inputMonitoring);
        EXPECT_EQ(world.desk.trace, c.trace);
    }
}

TEST(OnboardingFlow, TypingStepButtonsAndTheWatcherFinishWithTypingOnce) {
    struct Case {
        const char* name;
        void (*finish)(OnboardingFlow&, Desk&);
    };
    const Case cases[] = {
        {"skip or finish", [](OnboardingFlow& flow, Desk&) { flow.finishTyping(); }},
        {"the last permission granted", [](OnboardingFlow&, Desk& desk) { desk.publish(granted, granted); }},
        {"both at once",
         [](OnboardingFlow& flow, Desk& desk) {
             desk.publish(granted, granted);
             flow.finishTyping();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.settings.setIsEnabled(false);
        const auto flow = world.onTypingStep(denied, denied);
        c.finish(*flow, world.desk);
        flow->finishTyping();

        expectFinishedWithTyping(world);
    }
}

TEST(OnboardingFlow, PermissionChangesOnTheChooserDoNothing) {
    World world;
    world.permissionsRead(denied, denied);
    const auto flow = world.makeFlow(true);
    world.desk.publish(granted, granted);
    world.time.advance(10);

    EXPECT_TRUE(world.completions.empty());
    EXPECT_EQ(world.desk.tapAttempts, 0);
    EXPECT_FALSE(flow->tapInstallStuck.get());
}

TEST(OnboardingFlow, TapWaitRetriesUntilTheTapComesUpOrOffersARelaunch) {
    struct Case {
        const char* name;
        std::optional<int> tapComesUpAtAttempt;
        // The controller installs the tap itself, outside the wait's tries.
        std::optional<TimeInterval> installedElsewhereAfter;
        int attempts;
        bool stuck;
    };
    const Case cases[] = {
        {"at once", 1, std::nullopt, 1, false},           {"on the fifth try", 5, std::nullopt, 5, false},
        {"on the last try", 13, std::nullopt, 13, false}, {"after the last try", std::nullopt, 4.9, 13, false},
        {"never", std::nullopt, std::nullopt, 13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.desk.tapComesUpAtAttempt = c.tapComesUpAtAttempt;
        const auto flow = world.onTypingStep(denied, denied);
        world.grantedWithoutTap();
        std::shared_ptr<Cancellable> elsewhere;
        if (c.installedElsewhereAfter) {
            elsewhere = world.time.scheduler().schedule(*c.installedElsewhereAfter,
                                                        [&world] { world.desk.monitorRunning.set(true); });
        }
        world.time.advance(5.1);
        EXPECT_FALSE(flow->tapInstallStuck.get()) << "still within the wait";
        world.time.advance(10);

        EXPECT_EQ(world.desk.tapAttempts, c.attempts);
        EXPECT_EQ(flow->tapInstallStuck.get(), c.stuck);
        EXPECT_EQ(world.completions.size(), c.tapComesUpAtAttempt ? 1U : 0U)
            << "a tap that comes up completes the flow";
    }
}

TEST(OnboardingFlow, PermissionsGrantedAgainHideTheRelaunchOfferAndWaitAfresh) {
    World world;
    const auto flow = world.onTypingStep(denied, denied);
    world.grantedWithoutTap();
    world.time.advance(6);
    ASSERT_TRUE(flow->tapInstallStuck.get());

    world.desk.accessibility.set(denied);
    world.desk.accessibility.set(granted);
    EXPECT_FALSE(flow->tapInstallStuck.get());
    world.desk.tapAttempts = 0;
    world.time.advance(5.1);
    EXPECT_FALSE(flow->tapInstallStuck.get());
    world.time.advance(1);
    EXPECT_EQ(world.desk.tapAttempts, 13);
    EXPECT_TRUE(flow->tapInstallStuck.get());

    flow->relaunch();
    EXPECT_EQ(world.desk.trace, Trace{"relaunch"});
    EXPECT_EQ(world.application.terminateRequests(), 1);
}

TEST(OnboardingFlow, WaitKeepsRunningAfterGoingBackToTheChooser) {
    World world;
    const auto flow = world.onTypingStep(denied, denied);
    world.grantedWithoutTap();
    flow->backToTools();
    world.time.advance(6);
    EXPECT_TRUE(flow->tapInstallStuck.get());
}

TEST(OnboardingFlow, ClosingTheWindowOrDroppingTheFlowEndsTheWait) {
    for (const bool dropFlow : {false, true}) {
        SCOPED_TRACE(dropFlow ? "flow dropped" : "window closed");
        World world;
        auto flow = world.onTypingStep(denied, denied);
        world.grantedWithoutTap();
        world.time.advance(1);
        const int attemptsBefore = world.desk.tapAttempts;
        if (dropFlow) {
            flow.reset();
        } else {
            flow->disappeared();
        }
        world.time.advance(10);

        EXPECT_EQ(world.desk.tapAttempts, attemptsBefore);
        if (flow) {
            EXPECT_FALSE(flow->tapInstallStuck.get());
        }
    }
}

}  // namespace
}  // namespace orv

#include "ClipboardPanelFixture.hpp"
#include "Platform/ApplicationProcess.hpp"
#include "Platform/SystemAlert.hpp"
#include "Support/Clock.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/ScriptedScheduler.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPresenter.hpp"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

const RunningApplication kNotes{101, "com.example.notes"};
const RunningApplication kMail{102, "com.example.mail"};
const RunningApplication kAgent{103, "com.example.agent", false};
const RunningApplication kItself{7, "com.orvelandis.app"};

class FakeTargets final : public PasteTargetApplications {
public:
    std::optional<RunningApplication> frontmostApplication() const override { return frontmost; }
    std::optional<RunningApplication> accessibilityFocusedApplication() const override { return std::nullopt; }
    bool isTerminated(const RunningApplication& application) const override {
        return terminated.contains(application.processIdentifier);
    }

    std::optional<RunningApplication> frontmost = kNotes;
    std::set<ProcessId> terminated;
};

class FakeProcess final : public ApplicationProcess {
public:
    std::optional<std::string> bundleIdentifier() const override { return kItself.bundleIdentifier; }
    std::filesystem::path bundlePath() const override { return {}; }
    std::filesystem::path executablePath() const override { return {}; }
    std::vector<std::string> launchArguments() const override { return {}; }
    ProcessId processIdentifier() const override { return kItself.processIdentifier; }
    void terminate() override {}
};

class CountingAlert final : public SystemAlert {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// The window as a desktop would treat it: shown means key, until the test takes the keyboard away.
struct WindowState {
    int made = 0;
    int contentBuilds = 0;
    int preparations = 0;
    std::optional<Rect> frame;
    bool visible = false;
    bool key = false;
    ClipboardPanelWindow::Events events;
    std::function<void()> onOrderOut;
};

class FakeWindow final : public ClipboardPanelWindow {
public:
    explicit FakeWindow(WindowState& state) : state_(state) {}
    void prepare() override { ++state_.preparations; }
    void replaceContent() override { ++state_.contentBuilds; }
    void setFrame(const Rect& frame) override { state_.frame = frame; }
    void makeKeyAndOrderFront() override { state_.visible = state_.key = true; }
    void orderOut() override {
        if (state_.onOrderOut) {
            state_.onOrderOut();
        }
        state_.visible = state_.key = false;
    }
    bool isVisible() const override { return state_.visible; }
    bool isKey() const override { return state_.key; }

private:
    WindowState& state_;
};

class FakeDesktop final : public ClipboardPanelDesktop {
public:
    Point mouseLocation() const override { return mouse; }
    std::vector<ClipboardPanelScreen> screens() const override { return screenList; }
    Subscription observeActivations(std::function<void(const RunningApplication&)> onActivate) override {
        return activations.connect(std::move(onActivate));
    }
    Subscription observeResignActive(std::function<void()> onResign) override {
        return resignActive.connect(std::move(onResign));
    }

    Point mouse{100, 100};
    std::vector<ClipboardPanelScreen> screenList{{{0, 0, 1440, 900}, {0, 25, 1440, 875}}};
    Signal<RunningApplication> activations;
    Signal<> resignActive;
};

struct Presenting {
    explicit Presenting(std::vector<TestItem> rows = {{.number = 1}, {.number = 2, .createdAt = 5}}) {
        history.set(rows);
    }

    // Moves the clocks together and runs the rechecks that fall due.
    void advance(TimeInterval seconds) {
        clock.advance(seconds);
        uptime.advance(std::chrono::duration_cast<MonotonicDuration>(std::chrono::duration<double>(seconds)));
        scheduler.runDue(clock.now());
    }
    // The panel loses the keyboard to another window, as the desktop reports it.
    void resignKey() {
        window.key = false;
        window.events.didResignKey();
    }

    FakePanelHistory history;
    FakeTargets targets;
    FakeProcess process;
    FakeDesktop desktop;
    CountingAlert alert;
    FakeClock clock{Date{1000}};
    FakeMonotonicClock uptime{MonotonicInstant{std::chrono::seconds(50)}};
    ScriptedScheduler scheduler{clock};
    WindowState window;
    bool suppressed = false;
    std::vector<std::string> excluded;
    int usersKeysHolds = 0;
    ClipboardHistoryPresenter presenter{{
        .history = history,
        .shouldSuppressPresentation = [this] { return suppressed; },
        .onExcludeApp = [this](const std::string& bundleID) { excluded.push_back(bundleID); },
        .applications = targets,
        .ownProcess = process,
        .desktop = desktop,
        .makeWindow =
            [this](ClipboardPanelWindow::Events events) {
                ++window.made;
                window.events = std::move(events);
                return std::make_unique<FakeWindow>(window);
            },
        .uptime = uptime,
        .scheduler = scheduler,
        .alert = alert,
        .holdUsersKeys =
            [this] {
                ++usersKeysHolds;
                return Subscription([this] { --usersKeysHolds; });
            },
    }};
};

TEST(ClipboardHistoryPresenter, ShowingOpensAFreshPanelForTheApplicationInFront) {
    Presenting p({{.number = 1, .createdAt = 1}, {.number = 2, .pinned = true, .createdAt = 9}, {.number = 3}});
    p.presenter.show();
    EXPECT_TRUE(p.presenter.isPanelKey());
    EXPECT_EQ(p.history.refreshSources, (std::vector<std::optional<std::string>>{"com.example.notes"}));
    // Without a preferred item the newest unpinned copy is selected, not the first row.
    EXPECT_EQ(numberOf(p.presenter.selection().selectedID.get()), 1);

    // A second show while open: the same window, new content, search emptied, selection reset, moved to the
    // screen under the mouse.
    p.presenter.selection().searchQuery.set("zzz");
    p.presenter.selection().selectedID.set(itemID(3));
    p.history.pasteboardItem = itemID(2);
    p.desktop.screenList.push_back({{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}});
    p.desktop.mouse = {2000, 500};
    p.presenter.show();
    EXPECT_EQ(p.window.made, 1);
    EXPECT_EQ(p.window.contentBuilds, 2);
    EXPECT_EQ(p.presenter.selection().searchQuery.get(), "");
    // The copy on the pasteboard wins, even pinned.
    EXPECT_EQ(numberOf(p.presenter.selection().selectedID.get()), 2);
    EXPECT_EQ(p.window.frame, (Rect{1440 + 680, 72, 560, 460}));
}

// Prepared after start, the window the first opening finds is made and ready; it is prepared once only.
TEST(ClipboardHistoryPresenter, PreparingMakesTheWindowTheFirstOpeningUses) {
    Presenting p;
    p.presenter.prepare();
    EXPECT_EQ(p.window.made, 1);
    EXPECT_EQ(p.window.preparations, 1);
    EXPECT_FALSE(p.presenter.isPanelVisible());

    p.presenter.show();
    p.presenter.prepare();
    EXPECT_EQ(p.window.made, 1);
    EXPECT_EQ(p.window.preparations, 1);
    EXPECT_TRUE(p.presenter.isPanelKey());
}

TEST(ClipboardHistoryPresenter, ASuppressedShowBeepsAndChangesNothing) {
    Presenting p;
    p.presenter.show();
    p.advance(0.1);
    p.resignKey();
    p.presenter.selection().searchQuery.set("item");
    p.suppressed = true;

    p.presenter.show();
    EXPECT_EQ(p.alert.beeps, 1);
    EXPECT_EQ(p.window.contentBuilds, 1);
    EXPECT_EQ(p.history.refreshSources.size(), 1u);
    EXPECT_EQ(p.presenter.selection().searchQuery.get(), "item");
    // The recheck pending before the refused show still closes the panel.
    p.advance(0.2);
    EXPECT_FALSE(p.presenter.isPanelVisible());

    Presenting never;
    never.suppressed = true;
    never.presenter.show();
    EXPECT_EQ(never.window.made, 0);
    EXPECT_FALSE(never.presenter.isPanelVisible());
}

TEST(ClipboardHistoryPresenter, LosingTheKeyboardClosesThePanelAfterTheGracePeriod) {
    struct Case {
        const char* name;
        TimeInterval resignAt;
        // When the panel gets the keyboard back, if it does.
        std::optional<TimeInterval> keyAgainAt;
        bool openAfterResigning;
        bool openAfterTheGracePeriod;
    };
    const Case cases[] = {
        {"within the grace period", 0.1, std::nullopt, true, false},
        {"key again within the grace period", 0.1, 0.2, true, true},
        {"after the grace period", 0.5, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        Presenting p;
        p.presenter.show();
        p.advance(c.resignAt);
        p.resignKey();
        EXPECT_EQ(p.presenter.isPanelVisible(), c.openAfterResigning) << c.name;
        if (c.keyAgainAt) {
            p.advance(*c.keyAgainAt - c.resignAt);
            p.window.key = true;
            p.window.events.didBecomeKey();
        }
        const TimeInterval elapsed = c.keyAgainAt.value_or(c.resignAt);
        if (elapsed < 0.29) {
            p.advance(0.29 - elapsed);
            EXPECT_TRUE(p.presenter.isPanelVisible()) << c.name;
        }
        p.advance(0.02);
        EXPECT_EQ(p.presenter.isPanelVisible(), c.openAfterTheGracePeriod) << c.name;
    }
}

TEST(ClipboardHistoryPresenter, ThePanelStaysWhileItKeepsTheKeyboard) {
    // The program stops being active while its panel keeps the keyboard: no reason to close.
    Presenting p;
    p.presenter.show();
    p.advance(0.1);
    p.desktop.resignActive.send();
    p.advance(1);
    EXPECT_TRUE(p.presenter.isPanelVisible());
    p.desktop.resignActive.send();
    EXPECT_TRUE(p.presenter.isPanelVisible());
}

TEST(ClipboardHistoryPresenter, ShowingAgainMakesAPendingRecheckStale) {
    Presenting p;
    p.presenter.show();
    p.advance(0.1);
    p.resignKey();
    p.advance(0.1);
    p.presenter.show();
    // Not key from here on, without another report: only a stale recheck could close the panel.
    p.window.key = false;
    p.advance(0.15);
    EXPECT_TRUE(p.presenter.isPanelVisible());
    EXPECT_EQ(p.scheduler.pendingCount(), 0u);
}

TEST(ClipboardHistoryPresenter, ChoosingAnItemClosesThePanelAndPastesIntoTheApplicationOfTheOpening) {
    Presenting p;
    p.presenter.show();
    // Another application is in front now, without having been reported: the target stays the opening's.
    p.targets.frontmost = kMail;
    bool visibleAtPaste = true;
    std::vector<int> keysHeld;
    p.window.onOrderOut = [&] { keysHeld.push_back(p.usersKeysHolds); };
    p.history.onPaste = [&] {
        visibleAtPaste = p.presenter.isPanelVisible();
        keysHeld.push_back(p.usersKeysHolds);
    };
    p.window.events.select(p.history.items().at(1));
    EXPECT_FALSE(visibleAtPaste);
    // Held from before the panel closes to the paste: the letters a person types on as it goes follow the paste.
    EXPECT_EQ(keysHeld, (std::vector<int>{1, 1}));
    EXPECT_EQ(p.usersKeysHolds, 0);
    ASSERT_EQ(p.history.pastes.size(), 1u);
    EXPECT_EQ(p.history.pastes[0].number, 2);
    EXPECT_EQ(p.history.pastes[0].target, kNotes);

    // With the remembered application gone and only the program in front, the paste has no target; the history
    // decides what that does.
    Presenting alone;
    alone.targets.frontmost = kItself;
    alone.targets.terminated.insert(kNotes.processIdentifier);
    alone.presenter.show();
    EXPECT_TRUE(alone.presenter.isPanelVisible());
    EXPECT_EQ(alone.history.refreshSources, (std::vector<std::optional<std::string>>{std::nullopt}));
    alone.window.events.select(alone.history.items().at(0));
    EXPECT_EQ(alone.history.pastes.at(0).target, std::nullopt);
}

TEST(ClipboardHistoryPresenter, AnOrdinaryApplicationComingForwardClosesThePanel) {
    struct Case {
        const char* name;
        RunningApplication activated;
        bool closes;
    };
    const Case cases[] = {
        {"another application", kMail, true},
        {"the program itself", kItself, false},
        {"a background agent", kAgent, false},
    };
    for (const Case& c : cases) {
        Presenting p;
        p.presenter.show();
        p.desktop.activations.send(c.activated);
        EXPECT_EQ(p.presenter.isPanelVisible(), !c.closes) << c.name;
        EXPECT_EQ(p.presenter.targetResolver().lastExternalApplication(), c.closes ? kMail : kNotes) << c.name;
    }
}

TEST(ClipboardHistoryPresenter, EscapeEmptiesAVisibleSearchBeforeAnythingElse) {
    struct Case {
        const char* name;
        bool shown;
        const char* query;
        bool cleared;
    };
    const Case cases[] = {
        {"hidden panel", false, "abc", false},
        {"empty search", true, "", false},
        {"spaces only", true, "  ", true},
        {"a word", true, "abc", true},
    };
    for (const Case& c : cases) {
        Presenting p;
        if (c.shown) {
            p.presenter.show();
        }
        p.presenter.selection().searchQuery.set(c.query);
        EXPECT_EQ(p.presenter.clearSearchIfVisible(), c.cleared) << c.name;
        EXPECT_EQ(p.presenter.selection().searchQuery.get(), c.cleared ? "" : c.query) << c.name;
        EXPECT_EQ(p.presenter.isPanelVisible(), c.shown) << c.name;
    }
}

TEST(ClipboardHistoryPresenter, TheContentsCallbacksReachTheSettingsAndTheWindow) {
    Presenting p;
    p.presenter.show();
    p.window.events.excludeApp("com.example.mail");
    EXPECT_EQ(p.excluded, (std::vector<std::string>{"com.example.mail"}));
    EXPECT_TRUE(p.presenter.isPanelVisible());
    p.window.events.close();
    EXPECT_FALSE(p.presenter.isPanelVisible());
}

TEST(ClipboardHistoryPresenter, EventsAfterThePresenterIsGoneDoNothing) {
    std::optional<Presenting> p(std::in_place);
    p->presenter.show();
    p->advance(0.1);
    p->resignKey();
    const ClipboardPanelWindow::Events events = p->window.events;
    p.reset();
    events.select(makeItem({.number = 1}));
    events.didResignKey();
    events.close();
}

TEST(ClipboardPanelPlacement, CentresThePanelNearTheTopOfTheScreenUnderTheMouse) {
    const ClipboardPanelScreen laptop{{0, 0, 1440, 900}, {0, 25, 1440, 800}};
    const ClipboardPanelScreen narrow{{1440, 0, 500, 400}, {1440, 30, 500, 370}};
    struct Case {
        const char* name;
        std::vector<ClipboardPanelScreen> screens;
        Point mouse;
        Rect frame;
    };
    const Case cases[] = {
        {"main screen", {laptop, narrow}, {10, 10}, {440, 97, 560, 460}},
        {"mouse off every screen: the main one", {laptop, narrow}, {-50, 10}, {440, 97, 560, 460}},
        // Too narrow and too low: the right edge wins over the left, the top over the bottom.
        {"narrow screen", {laptop, narrow}, {1500, 10}, {1440 + 500 - 580, 50, 560, 460}},
        {"no screen", {}, {0, 0}, {-580, 20, 560, 460}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clipboardPanelFrame(c.screens, c.mouse), c.frame) << c.name;
    }
}

}  // namespace
}  // namespace orv

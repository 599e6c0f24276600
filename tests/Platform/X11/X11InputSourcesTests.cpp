#include "Platform/X11/X11InputSources.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"
#include "Platform/X11/X11Properties.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/XKBlib.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace orv {
namespace {

class X11InputSourcesTest : public test::X11Desktop {
protected:
    void SetUp() override {
        X11Desktop::SetUp();
        if (connection) {
            newKeymaps.emplace(*connection);
        }
    }

    std::optional<X11NewKeymaps> newKeymaps;
};

const KeyboardInputSource kEnglish{"xkb:us", {"en"}};
const KeyboardInputSource kRussian{"xkb:ru", {"ru"}};

unsigned lockedGroup(Display* display) {
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    return state.locked_group;
}

TEST_F(X11InputSourcesTest, ListsTheLayoutsAndSelectsByLockingTheirGroup) {
    X11InputSources sources(*connection, *newKeymaps);
    EXPECT_EQ(sources.enabledKeyboardSources(), (std::vector{kEnglish, kRussian}));
    EXPECT_EQ(sources.selectedKeyboardSource(), kEnglish);

    EXPECT_TRUE(sources.select("xkb:ru"));
    settle();
    EXPECT_EQ(sources.selectedKeyboardSource(), kRussian);
    EXPECT_EQ(lockedGroup(other), 1);

    EXPECT_FALSE(sources.select("xkb:de"));
    settle();
    EXPECT_EQ(sources.selectedKeyboardSource(), kRussian);
}

TEST_F(X11InputSourcesTest, ReportsEveryChangeOfTheLockedGroupAsTheServerReportsIt) {
    X11InputSources sources(*connection, *newKeymaps);
    int changes = 0;
    auto subscription = sources.observeSelectedSourceChanged([&](TimeInterval) { ++changes; });

    ASSERT_TRUE(sources.select("xkb:ru"));
    EXPECT_EQ(changes, 0) << "reported inside select()";
    XSync(connection->display(), False);
    connection->dispatchPending();
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(sources.select("xkb:ru"));
    settle();
    EXPECT_EQ(changes, 1) << "locking the locked group changes nothing";

    XkbLockGroup(other, XkbUseCoreKbd, 0);
    settle();
    EXPECT_EQ(changes, 2) << "another client's switch";

    // A change that arrives after the observer left finds it gone.
    subscription.reset();
    XkbLockGroup(other, XkbUseCoreKbd, 1);
    settle();
    EXPECT_EQ(changes, 2);
}

// A busy program reads of a change late; the change is dated by when the server made it.
TEST_F(X11InputSourcesTest, SaysHowLongAgoAChangeReadLateWasMade) {
    X11InputSources sources(*connection, *newKeymaps);
    std::vector<TimeInterval> sinceChanges;
    auto subscription = sources.observeSelectedSourceChanged([&](TimeInterval since) { sinceChanges.push_back(since); });
    constexpr TimeInterval kBusy = 0.2;

    for (const char* layout : {"xkb:ru", "xkb:us", "xkb:ru"}) {
        ASSERT_TRUE(sources.select(layout));
        XSync(connection->display(), False);
        connection->dispatchPending();
    }
    ASSERT_TRUE(sources.select("xkb:us"));
    XSync(connection->display(), False);
    std::this_thread::sleep_for(std::chrono::duration<TimeInterval>(kBusy));
    connection->dispatchPending();

    ASSERT_EQ(sinceChanges.size(), 4U);
    EXPECT_LT(sinceChanges[2], kBusy / 2) << "read as soon as it was made";
    EXPECT_GE(sinceChanges[3], kBusy - 0.01);
}

// Another keyboard arriving has the server publish its default layout on the root window, though the core
// keyboard keeps its groups.
TEST_F(X11InputSourcesTest, KeepsTheKeyboardsGroupsWhenAnotherKeyboardArrives) {
    X11InputSources sources(*connection, *newKeymaps);
    test::addMasterDevice(other, "another keyboard");
    settle();
    const std::vector<std::string> rulesNames = x11StringsProperty(other, DefaultRootWindow(other), "_XKB_RULES_NAMES");
    // Rules, model, layouts, variants, options.
    ASSERT_GT(rulesNames.size(), 2U);
    ASSERT_EQ(rulesNames[2], "us") << "the server kept the published layouts, so this shows nothing";

    EXPECT_EQ(sources.enabledKeyboardSources(), (std::vector{kEnglish, kRussian}));
    EXPECT_EQ(X11InputSources(*connection, *newKeymaps).enabledKeyboardSources(), (std::vector{kEnglish, kRussian}))
        << "started after the arrival";
    EXPECT_TRUE(sources.select("xkb:ru"));
    settle();
    EXPECT_EQ(lockedGroup(other), 1);
}

TEST_F(X11InputSourcesTest, FollowsTheLayoutsSetWhileItRuns) {
    X11InputSources sources(*connection, *newKeymaps);
    int changes = 0;
    auto subscription = sources.observeSelectedSourceChanged([&](TimeInterval) { ++changes; });

    ASSERT_TRUE(setLayouts("ru,us"));
    settle();
    EXPECT_EQ(sources.enabledKeyboardSources(), (std::vector{kRussian, kEnglish}));
    EXPECT_EQ(sources.selectedKeyboardSource(), kRussian);
    EXPECT_EQ(changes, 1) << "the locked group stayed, but it types Russian now";

    EXPECT_TRUE(sources.select("xkb:us"));
    settle();
    EXPECT_EQ(lockedGroup(other), 1);
    EXPECT_EQ(changes, 2);

    // A keymap loaded without its geometry brings no new keyboard, only new names.
    TemporaryFolder folder;
    const std::string keymap = (folder.path() / "keymap.xkb").string();
    writeBytes(keymap, R"keymap(xkb_keymap {
        xkb_keycodes { include "evdev+aliases(qwerty)" };
        xkb_types { include "complete" };
        xkb_compat { include "complete" };
        xkb_symbols { include "pc+us+ru:2+inet(evdev)" };
    };)keymap");
    ASSERT_TRUE(loadKeymap(keymap));
    settle();
    EXPECT_EQ(sources.enabledKeyboardSources(), (std::vector{kEnglish, kRussian}));
    EXPECT_EQ(sources.selectedKeyboardSource(), kRussian);
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace orv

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
            rawInputs.emplace(*connection);
        }
    }

    std::optional<X11NewKeymaps> newKeymaps;
    std::optional<X11RawInputs> rawInputs;
};

const KeyboardInputSource kEnglish{"xkb:us", {"en"}};
const KeyboardInputSource kRussian{"xkb:ru", {"ru"}};

unsigned lockedGroup(Display* display) {
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    return state.locked_group;
}

TEST_F(X11InputSourcesTest, ListsTheLayoutsAndSelectsByLockingTheirGroup) {
    X11InputSources sources(*connection, *newKeymaps, *rawInputs);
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
    X11InputSources sources(*connection, *newKeymaps, *rawInputs);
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

// A switch between the user's keys comes after every key the program has read and before every other one: a key it
// has not read yet may begin a word, and the switch would split that word between two layouts.
TEST_F(X11InputSourcesTest, SwitchesUnlessTheUserTypedAKeyTheProgramHasNotRead) {
    X11InputSources sources(*connection, *newKeymaps, *rawInputs);
    int changes = 0;
    auto subscription = sources.observeSelectedSourceChanged([&](TimeInterval) { ++changes; });
    test::X11TestClient user(XDisplayString(other));
    const auto typeAKey = [&user] {
        user.fakeKey(38, true);
        user.fakeKey(38, false);
        user.sync();
    };

    EXPECT_TRUE(sources.selectUnlessTypedOn("xkb:ru")) << "nothing typed";
    settle();
    EXPECT_EQ(lockedGroup(other), 1);
    EXPECT_EQ(changes, 1);

    typeAKey();
    EXPECT_FALSE(sources.selectUnlessTypedOn("xkb:us")) << "a key the program has not read";
    settle();
    EXPECT_EQ(lockedGroup(other), 1);
    EXPECT_EQ(changes, 1);

    // The program looked and found nothing; the key comes before the switch reaches the server.
    EXPECT_FALSE(rawInputs->othersPressedUnread());
    typeAKey();
    EXPECT_FALSE(sources.selectUnlessTypedOn("xkb:us")) << "a key between the look and the switch";
    settle();
    EXPECT_EQ(lockedGroup(other), 1) << "the switch is taken back";
    EXPECT_EQ(changes, 1) << "a switch taken back changed nothing for the program";

    EXPECT_TRUE(sources.selectUnlessTypedOn("xkb:us")) << "every key read";
    settle();
    EXPECT_EQ(lockedGroup(other), 0);
    EXPECT_EQ(changes, 2);
}

// A busy program reads of a change late; the change is dated by when the server made it.
TEST_F(X11InputSourcesTest, SaysHowLongAgoAChangeReadLateWasMade) {
    X11InputSources sources(*connection, *newKeymaps, *rawInputs);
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
    X11InputSources sources(*connection, *newKeymaps, *rawInputs);
    test::addMasterDevice(other, "another keyboard");
    settle();
    const std::vector<std::string> rulesNames = x11StringsProperty(other, DefaultRootWindow(other), "_XKB_RULES_NAMES");
    // Rules, model, layouts, variants, options.
    ASSERT_GT(rulesNames.size(), 2U);
    ASSERT_EQ(rulesNames[2], "us") << "the server kept the published layouts, so this shows nothing";

    EXPECT_EQ(sources.enabledKeyboardSources(), (std::vector{kEnglish, kRussian}));
    EXPECT_EQ(X11InputSources(*connection, *newKeymaps, *rawInputs).enabledKeyboardSources(),
              (std::vector{kEnglish, kRussian}))
        << "started after the arrival";
    EXPECT_TRUE(sources.select("xkb:ru"));
    settle();
    EXPECT_EQ(lockedGroup(other), 1);
}

TEST_F(X11InputSourcesTest, FollowsTheLayoutsSetWhileItRuns) {
    X11InputSources sources(*connection, *newKeymaps, *rawInputs);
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

#include "Platform/X11/X11InputSources.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"

#include <X11/XKBlib.h>

namespace orv {
namespace {

using X11InputSourcesTest = test::X11Desktop;

const KeyboardInputSource kEnglish{"xkb:us", {"en"}};
const KeyboardInputSource kRussian{"xkb:ru", {"ru"}};

TEST_F(X11InputSourcesTest, ListsTheLayoutsAndSelectsByLockingTheirGroup) {
    X11InputSources sources(*connection);
    EXPECT_EQ(sources.enabledKeyboardSources(), (std::vector{kEnglish, kRussian}));
    EXPECT_EQ(sources.selectedKeyboardSource(), kEnglish);

    EXPECT_TRUE(sources.select("xkb:ru"));
    settle();
    EXPECT_EQ(sources.selectedKeyboardSource(), kRussian);
    XkbStateRec state{};
    XkbGetState(other, XkbUseCoreKbd, &state);
    EXPECT_EQ(state.locked_group, 1);

    EXPECT_FALSE(sources.select("xkb:de"));
    settle();
    EXPECT_EQ(sources.selectedKeyboardSource(), kRussian);
}

TEST_F(X11InputSourcesTest, ReportsEveryChangeOfTheLockedGroupAsTheServerReportsIt) {
    X11InputSources sources(*connection);
    int changes = 0;
    auto subscription = sources.observeSelectedSourceChanged([&] { ++changes; });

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

}  // namespace
}  // namespace orv

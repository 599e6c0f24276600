#include "Platform/X11/X11KeymapChanges.hpp"
#include "Platform/X11/X11NewKeymaps.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/XKBlib.h>

#include <array>
#include <vector>

namespace orv {
namespace {

constexpr unsigned kKeyA = 38;

class X11KeymapChangesTest : public test::X11Desktop {
protected:
    // One key, so that the core keyboard's keys come from the client's device from here on.
    void typeA(test::X11TestClient& client) {
        client.fakeKey(kKeyA, true);
        client.fakeKey(kKeyA, false);
        client.sync();
        settle();
    }
};

// The user's keys come from the server's keyboard and the posted ones through XTEST: the server reports a new keyboard
// at each switch, though both type the same, and a keymap changed in between is told once.
TEST_F(X11KeymapChangesTest, TellsOnlyAChangedKeymapFromTheReportsOfSwitchesBetweenKeyboards) {
    XkbSelectEvents(connection->display(), XkbUseCoreKbd, XkbNewKeyboardNotifyMask, XkbNewKeyboardNotifyMask);
    X11KeymapChanges changes(*connection);
    std::vector<bool> answers;
    const Subscription reports = connection->onKeyboardEvent(XkbNewKeyboardNotify, [&](XEvent& event) {
        answers.push_back(changes.isNewKeymap(reinterpret_cast<const XkbNewKeyboardNotifyEvent&>(event).device));
    });
    test::X11TestClient person(displayName());
    person.useTheServersKeyboard();
    test::X11TestClient poster(displayName());

    for (int i = 0; i < 2; ++i) {
        typeA(person);
        typeA(poster);
    }
    ASSERT_GE(answers.size(), 3U) << "the server reports no switch between keyboards";
    EXPECT_TRUE(answers.front()) << "the first report, with no keymap known before";
    EXPECT_EQ(std::vector(answers.begin() + 1, answers.end()), std::vector<bool>(answers.size() - 1, false));

    std::array<KeySym, 2> b{XK_b, XK_B};
    XChangeKeyboardMapping(other, static_cast<int>(kKeyA), 2, b.data(), 1);
    XSync(other, False);
    answers.clear();
    for (int i = 0; i < 2; ++i) {
        typeA(poster);
        typeA(person);
    }
    ASSERT_GE(answers.size(), 2U);
    EXPECT_TRUE(answers.front()) << "the keymap changed since the last report";
    EXPECT_EQ(std::vector(answers.begin() + 1, answers.end()), std::vector<bool>(answers.size() - 1, false));

    EXPECT_TRUE(changes.isNewKeymap(0)) << "a report for another keyboard than the core one";
}

// Each report is checked once for all the adapters of the program's connection, and they hear of a new keymap alone.
TEST_F(X11KeymapChangesTest, TellsTheAdaptersOfANewKeymapOnceAndNotOfSwitchesBetweenKeyboards) {
    X11NewKeymaps newKeymaps(*connection);
    int told = 0;
    const Subscription observing = newKeymaps.observe([&] { ++told; });
    test::X11TestClient person(displayName());
    person.useTheServersKeyboard();
    test::X11TestClient poster(displayName());
    const auto switchKeyboards = [&] {
        for (int i = 0; i < 2; ++i) {
            typeA(person);
            typeA(poster);
        }
    };
    // Past the first report, which has no keymap to compare with.
    switchKeyboards();
    told = 0;

    switchKeyboards();
    EXPECT_EQ(told, 0);

    // The server reports the new keymap of the core keyboard and of each keyboard behind it.
    ASSERT_TRUE(setLayouts("ru,us"));
    settle();
    EXPECT_GE(told, 1) << "the new layouts";
    told = 0;
    switchKeyboards();
    EXPECT_EQ(told, 0) << "a report of another keyboard is no change of the core keyboard's keymap";
}

}  // namespace
}  // namespace orv

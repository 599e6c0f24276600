#include "Platform/X11/X11DesktopFixture.hpp"
#include "Platform/X11/X11SecureEventInput.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/Xlib.h>

#include <chrono>

namespace orv {
namespace {

using namespace std::chrono_literals;

class X11SecureEventInputTest : public test::X11Desktop {
protected:
    // Long enough for any kept answer to be asked afresh.
    void later() { clock.current = clock.current + 1s; }

    FakeMonotonicClock clock;
};

TEST_F(X11SecureEventInputTest, ReadsOnWhileAnotherClientHoldsTheKeyboard) {
    test::X11TestClient application(XDisplayString(other));
    application.openFocusedWindow();
    X11SecureEventInput secureInput(*connection, clock);
    EXPECT_FALSE(secureInput.isEnabled()) << "nobody holds the keyboard";

    // A passphrase prompt takes the keyboard while the user types the secret.
    const Window prompt = makeWindow("Pinentry");
    ASSERT_EQ(XGrabKeyboard(other, prompt, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XSync(other, False);
    later();
    EXPECT_TRUE(secureInput.isEnabled()) << "the prompt holds the keyboard";

    XUngrabKeyboard(other, CurrentTime);
    XSync(other, False);
    later();
    EXPECT_FALSE(secureInput.isEnabled()) << "the prompt gave the keyboard back";
}

TEST_F(X11SecureEventInputTest, AskingMovesNoFocusAndLosesNoKey) {
    test::X11TestClient application(XDisplayString(other));
    application.openFocusedWindow();
    XSelectInput(application.display(), application.window(), KeyPressMask | FocusChangeMask);
    application.sync();
    X11SecureEventInput secureInput(*connection, clock);
    test::X11TestClient user(XDisplayString(other));

    for (int question = 0; question < 20; ++question) {
        user.fakeKey(38, true);
        user.fakeKey(38, false);
        XFlush(user.display());
        later();
        EXPECT_FALSE(secureInput.isEnabled());
    }

    user.sync();
    application.sync();
    int focusChanges = 0;
    XEvent event;
    while (XCheckMaskEvent(application.display(), FocusChangeMask, &event)) {
        ++focusChanges;
    }
    EXPECT_EQ(focusChanges, 0);
    EXPECT_EQ(application.typedText(), std::u32string(20, U'a'));
}

TEST_F(X11SecureEventInputTest, AFreeKeyboardIsAskedAgainOnlyAfterAMoment) {
    test::X11TestClient application(XDisplayString(other));
    application.openFocusedWindow();
    X11SecureEventInput secureInput(*connection, clock);
    EXPECT_FALSE(secureInput.isEnabled());

    ASSERT_EQ(XGrabKeyboard(other, makeWindow("Pinentry"), False, GrabModeAsync, GrabModeAsync, CurrentTime),
              GrabSuccess);
    XSync(other, False);
    EXPECT_FALSE(secureInput.isEnabled()) << "asked again within the same key";
    clock.current = clock.current + 30ms;
    EXPECT_TRUE(secureInput.isEnabled());
}

// The program's own popup (its menu-bar panel, a menu) holds the keyboard while it shows, and the command chosen in
// it asks for secure input before the popup closes: that grab is not a prompt's, now or once the popup is gone.
TEST_F(X11SecureEventInputTest, ThePopupOfTheProgramsOwnIsNoPrompt) {
    test::X11TestClient application(XDisplayString(other));
    application.openFocusedWindow();
    bool popupShows = false;
    X11SecureEventInput secureInput(*connection, clock, [&popupShows] { return popupShows; });
    const Window popup = makeWindow("Popup");

    ASSERT_EQ(XGrabKeyboard(other, popup, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XSync(other, False);
    popupShows = true;
    EXPECT_FALSE(secureInput.isEnabled()) << "the program's popup holds the keyboard";

    popupShows = false;
    EXPECT_TRUE(secureInput.isEnabled()) << "closed, the popup leaves a grab that is someone else's";
    XUngrabKeyboard(other, CurrentTime);
    XSync(other, False);
    later();
    EXPECT_FALSE(secureInput.isEnabled());
}

}  // namespace
}  // namespace orv

#include "Platform/X11/X11ErrorTrap.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"

namespace orv {
namespace {

using X11ErrorTrapTest = test::X11Desktop;

int errorsOutsideTraps = 0;

int countError(Display*, XErrorEvent*) {
    ++errorsOutsideTraps;
    return 0;
}

TEST_F(X11ErrorTrapTest, KeepsTheErrorsOfItsOwnRequestsAndPutsTheEarlierHandlerBack) {
    Display* display = connection->display();
    const Window gone = makeWindow("Gone");
    XDestroyWindow(other, gone);
    XSync(other, False);
    errorsOutsideTraps = 0;
    const auto earlier = XSetErrorHandler(&countError);
    {
        X11ErrorTrap outer(display);
        EXPECT_EQ(outer.sync(), 0);
        {
            X11ErrorTrap inner(display);
            XMapWindow(display, gone);
            EXPECT_EQ(inner.sync(), BadWindow);
        }
        EXPECT_EQ(outer.sync(), 0) << "the inner trap's error is its own";
        XRaiseWindow(display, gone);
        // Not waited for: the trap waits as it ends.
    }
    EXPECT_EQ(errorsOutsideTraps, 0);
    XMapWindow(display, gone);
    XSync(display, False);
    EXPECT_EQ(errorsOutsideTraps, 1);
    XSetErrorHandler(earlier);
}

TEST_F(X11ErrorTrapTest, AnErrorOfAnotherDisplayGoesToTheTrapOnItOrElseToTheHandlerBeforeAllTraps) {
    Display* display = connection->display();
    const Window gone = makeWindow("Gone");
    XDestroyWindow(other, gone);
    XSync(other, False);
    const auto earlier = XSetErrorHandler(&countError);

    struct Case {
        const char* what;
        Display* outerDisplay;
        Display* innerDisplay;
        int outerError;
        int errorsOutside;
    };
    const Case cases[] = {
        {"no trap on it", display, display, 0, 1},
        {"the outer trap on it", other, display, BadWindow, 0},
    };
    for (const Case& testCase : cases) {
        errorsOutsideTraps = 0;
        X11ErrorTrap outer(testCase.outerDisplay);
        X11ErrorTrap inner(testCase.innerDisplay);
        XMapWindow(other, gone);
        XSync(other, False);
        EXPECT_EQ(inner.sync(), 0) << testCase.what;
        EXPECT_EQ(outer.sync(), testCase.outerError) << testCase.what;
        EXPECT_EQ(errorsOutsideTraps, testCase.errorsOutside) << testCase.what;
    }
    XSetErrorHandler(earlier);
}

}  // namespace
}  // namespace orv

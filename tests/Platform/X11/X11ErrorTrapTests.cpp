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

}  // namespace
}  // namespace orv

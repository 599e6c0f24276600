#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/XvfbServer.hpp"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orv {
namespace {

TEST(X11Connection, RefusesADisplayThatCannotBeOpened) {
    std::string whyNot;
    EXPECT_EQ(X11Connection::open(":4095", whyNot), nullptr);
    EXPECT_EQ(whyNot, "no X display could be opened");
}

TEST(X11Connection, HandsReceivedEventsToTheHandlersOfTheirType) {
    ORV_START_XVFB(xvfb);
    std::string whyNot;
    auto connection = X11Connection::open(xvfb->displayName(), whyNot);
    ASSERT_NE(connection, nullptr) << whyNot;

    int propertyChanges = 0;
    auto subscription = connection->onEvent(PropertyNotify, [&](XEvent&) { ++propertyChanges; });
    XSelectInput(connection->display(), connection->root(), PropertyChangeMask);
    const Atom name = XInternAtom(connection->display(), "ORV_TEST_PROPERTY", False);
    const unsigned char value = 1;
    XChangeProperty(connection->display(), connection->root(), name, XA_CARDINAL, 8, PropModeReplace, &value, 1);
    XSync(connection->display(), False);
    connection->dispatchPending();
    EXPECT_EQ(propertyChanges, 1);

    subscription.reset();
    XChangeProperty(connection->display(), connection->root(), name, XA_CARDINAL, 8, PropModeReplace, &value, 1);
    XSync(connection->display(), False);
    connection->dispatchPending();
    EXPECT_EQ(propertyChanges, 1);
}

}  // namespace
}  // namespace orv

#include "App/ControllerDesk.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The controller runs the clipboard history while it is on: the user's copies are kept, the program's own
// pasteboard writes for a correction are not, and nothing is kept from a secure context.
TEST(ControllerClipboard, TheHistoryKeepsTheUsersCopiesOnly) {
    ControllerDesk desk;
    desk.grantPermissions();
    desk.settings.setClipboardHistoryEnabled(true);
    // A field that takes no Accessibility writes: the correction goes through the pasteboard.
    desk.desktop.applications.focusedField()->valueSettable = false;
    MenuBarController& controller = desk.launch();
    ClipboardHistoryStore& history = controller.clipboardHistory();
    ASSERT_TRUE(history.isStarted());

    desk.desktop.pasteboard.copyText("copied by the user");
    desk.time.advance(1);
    ASSERT_EQ(history.items().size(), 1U);
    EXPECT_EQ(history.items().front().title, "copied by the user");

    desk.type("ghbdtn ");
    ASSERT_EQ(desk.fieldText(), "привет ");
    EXPECT_EQ(history.items().size(), 1U);

    desk.desktop.applications.secureEventInput = true;
    desk.desktop.pasteboard.copyText("a secret");
    desk.time.advance(1);
    EXPECT_EQ(history.items().size(), 1U);

    desk.settings.setClipboardHistoryEnabled(false);
    desk.time.settle();
    EXPECT_FALSE(history.isStarted());
}

}  // namespace
}  // namespace orv

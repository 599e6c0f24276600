#include "Platform/X11/X11PasteTargets.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"

namespace orv {
namespace {

using X11PasteTargetsTest = test::X11Desktop;

TEST_F(X11PasteTargetsTest, TheFrontmostApplicationIsItsClassAndProcessUntilItsLastWindowCloses) {
    const Window editor = makeWindow("Editor", 4242);
    const Window unnumbered = makeWindow("Unnumbered");
    X11PasteTargets targets(*connection);
    const RunningApplication editorApplication{4242, "Editor", true};

    focus(editor);
    settle();
    EXPECT_EQ(targets.frontmostApplication(), editorApplication);
    EXPECT_EQ(targets.accessibilityFocusedApplication(), std::nullopt);
    focus(unnumbered);
    settle();
    EXPECT_EQ(targets.frontmostApplication(), (RunningApplication{0, "Unnumbered", true}));

    EXPECT_FALSE(targets.isTerminated(editorApplication));
    EXPECT_TRUE(targets.isTerminated({4243, "Editor", true})) << "another process of the same application";
    XDestroyWindow(other, editor);
    settle();
    EXPECT_TRUE(targets.isTerminated(editorApplication));
}

TEST_F(X11PasteTargetsTest, ActivatingBringsTheApplicationsTopmostWindowInFront) {
    const Window older = makeWindow("Editor", 4242);
    const Window newer = makeWindow("Editor", 4242);
    const Window browser = makeWindow("Browser", 7);
    X11PasteTargets targets(*connection);
    focus(browser);
    settle();

    struct Case {
        const char* what;
        const char* windowManagerList;
        std::vector<Window> stack;
    };
    const Case cases[] = {
        {"without a window manager, the root's children", nullptr, {}},
        {"the window manager's stacking order", "_NET_CLIENT_LIST_STACKING", {newer, older, browser}},
        {"the window manager's plain list", "_NET_CLIENT_LIST", {newer, older, browser}},
    };
    for (const Case& testCase : cases) {
        if (testCase.windowManagerList != nullptr) {
            XChangeProperty(other, DefaultRootWindow(other), XInternAtom(other, testCase.windowManagerList, False),
                            XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(testCase.stack.data()),
                            static_cast<int>(testCase.stack.size()));
        }
        focus(browser);
        settle();
        ASSERT_TRUE(targets.activate({4242, "Editor", true})) << testCase.what;
        settle();
        Window focused = None;
        int revertTo = 0;
        XGetInputFocus(other, &focused, &revertTo);
        EXPECT_EQ(focused, testCase.windowManagerList == nullptr ? newer : older) << testCase.what;
        if (testCase.windowManagerList != nullptr) {
            XDeleteProperty(other, DefaultRootWindow(other), XInternAtom(other, testCase.windowManagerList, False));
        }
    }

    // A window manager is asked, and left to decide.
    XSelectInput(other, DefaultRootWindow(other), SubstructureRedirectMask);
    setRootWindowProperty("_NET_ACTIVE_WINDOW", browser);
    const Window stack[] = {older, newer, browser};
    XChangeProperty(other, DefaultRootWindow(other), XInternAtom(other, "_NET_CLIENT_LIST_STACKING", False), XA_WINDOW,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(stack), 3);
    focus(browser);
    settle();
    ASSERT_TRUE(targets.activate({4242, "Editor", true}));
    settle();
    XEvent request{};
    ASSERT_TRUE(XCheckTypedEvent(other, ClientMessage, &request));
    EXPECT_EQ(request.xclient.message_type, XInternAtom(other, "_NET_ACTIVE_WINDOW", False));
    EXPECT_EQ(request.xclient.window, newer);

    XDestroyWindow(other, older);
    XDestroyWindow(other, newer);
    settle();
    EXPECT_FALSE(targets.activate({4242, "Editor", true}));
}

}  // namespace
}  // namespace orv

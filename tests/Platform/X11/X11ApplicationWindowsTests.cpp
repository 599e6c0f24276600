#include "Platform/X11/X11ApplicationWindows.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"

#include <ostream>

namespace orv {

void PrintTo(const X11ApplicationWindow& window, std::ostream* stream) {
    *stream << "{window " << window.window << ", class " << window.applicationClass << ", process "
            << window.processIdentifier << "}";
}

namespace {

using X11ApplicationWindowsTest = test::X11Desktop;

TEST_F(X11ApplicationWindowsTest, AnApplicationIsItsClassAndProcessUntilItsLastWindowCloses) {
    const Window editor = makeWindow("Editor", 4242);
    const Window unnumbered = makeWindow("Unnumbered");

    focus(editor);
    settle();
    EXPECT_EQ(x11ActiveApplicationWindow(*connection), (X11ApplicationWindow{editor, "Editor", 4242}));
    focus(unnumbered);
    settle();
    EXPECT_EQ(x11ActiveApplicationWindow(*connection), (X11ApplicationWindow{unnumbered, "Unnumbered", 0}));

    EXPECT_TRUE(x11ApplicationHasWindows(*connection, "Editor", 4242));
    EXPECT_FALSE(x11ApplicationHasWindows(*connection, "Editor", 4243)) << "another process of the application";
    XDestroyWindow(other, editor);
    settle();
    EXPECT_FALSE(x11ApplicationHasWindows(*connection, "Editor", 4242));
}

// A window manager that exits leaves its last active window named on the root, and that window may go later.
// Keys go to the focus: it names the application wherever it names one, whatever the window manager's property
// says; the active window does only where the focus is on the root or on none.
TEST_F(X11ApplicationWindowsTest, TheFocusNamesTheApplicationAndTheActiveWindowWhereTheFocusNamesNone) {
    const Window editor = makeWindow("Editor", 4242);
    const Window browser = makeWindow("Browser", 7);
    const Window gone = makeWindow("Gone", 9);
    XDestroyWindow(other, gone);

    struct Case {
        const char* what;
        std::optional<Window> active;
        Window focus;
        std::optional<X11ApplicationWindow> expected;
    };
    const Case cases[] = {
        {"no window manager", std::nullopt, editor, X11ApplicationWindow{editor, "Editor", 4242}},
        {"the window manager's active window elsewhere", browser, editor, X11ApplicationWindow{editor, "Editor", 4242}},
        {"a window manager with no window active", None, editor, X11ApplicationWindow{editor, "Editor", 4242}},
        {"a window that has gone, left named", gone, editor, X11ApplicationWindow{editor, "Editor", 4242}},
        {"the focus on the root", browser, PointerRoot, X11ApplicationWindow{browser, "Browser", 7}},
        {"the focus on the root and the active window gone", gone, PointerRoot, std::nullopt},
        {"no focus and no window active", None, None, std::nullopt},
    };
    for (const Case& c : cases) {
        setRootWindowProperty("_NET_ACTIVE_WINDOW", c.active);
        focus(c.focus);
        settle();
        EXPECT_EQ(x11ActiveApplicationWindow(*connection), c.expected) << c.what;
    }
}

TEST_F(X11ApplicationWindowsTest, ActivatingBringsTheApplicationsTopmostWindowInFront) {
    const Window older = makeWindow("Editor", 4242);
    const Window newer = makeWindow("Editor", 4242);
    const Window browser = makeWindow("Browser", 7);
    const Atom stacking = XInternAtom(other, "_NET_CLIENT_LIST_STACKING", False);
    const Atom clients = XInternAtom(other, "_NET_CLIENT_LIST", False);

    struct Case {
        const char* what;
        Atom windowManagerList;
        std::vector<Window> stack;
    };
    const Case cases[] = {
        {"without a window manager, the root's children", None, {}},
        {"the window manager's stacking order", stacking, {newer, older, browser}},
        {"the window manager's plain list", clients, {newer, older, browser}},
    };
    for (const Case& testCase : cases) {
        if (testCase.windowManagerList != None) {
            XChangeProperty(other, DefaultRootWindow(other), testCase.windowManagerList, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(testCase.stack.data()),
                            static_cast<int>(testCase.stack.size()));
        }
        focus(browser);
        settle();
        ASSERT_TRUE(x11ActivateApplication(*connection, "Editor", 4242)) << testCase.what;
        settle();
        Window focused = None;
        int revertTo = 0;
        XGetInputFocus(other, &focused, &revertTo);
        EXPECT_EQ(focused, testCase.windowManagerList == None ? newer : older) << testCase.what;
        if (testCase.windowManagerList != None) {
            XDeleteProperty(other, DefaultRootWindow(other), testCase.windowManagerList);
        }
    }

    // A window manager is asked, and left to decide.
    XSelectInput(other, DefaultRootWindow(other), SubstructureRedirectMask);
    setRootWindowProperty("_NET_ACTIVE_WINDOW", browser);
    const Window stack[] = {older, newer, browser};
    XChangeProperty(other, DefaultRootWindow(other), stacking, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(stack), 3);
    focus(browser);
    settle();
    ASSERT_TRUE(x11ActivateApplication(*connection, "Editor", 4242));
    settle();
    XEvent request{};
    ASSERT_TRUE(XCheckTypedEvent(other, ClientMessage, &request));
    EXPECT_EQ(request.xclient.message_type, XInternAtom(other, "_NET_ACTIVE_WINDOW", False));
    EXPECT_EQ(request.xclient.window, newer);

    // The list still names the windows after they have gone.
    XDestroyWindow(other, older);
    XDestroyWindow(other, newer);
    settle();
    EXPECT_FALSE(x11ActivateApplication(*connection, "Editor", 4242));
}

TEST_F(X11ApplicationWindowsTest, TheClassIsReadInTheEncodingItsPropertyDeclares) {
    using namespace std::string_literals;
    const Atom utf8 = XInternAtom(other, "UTF8_STRING", False);
    struct Case {
        const char* what;
        Atom type;
        std::string bytes;
        std::optional<std::string> applicationClass;
    };
    const Case cases[] = {
        {"Latin-1, as the convention has it", XA_STRING, "caf\xE9\0Caf\xE9\0"s, "Caf\u00E9"},
        {"UTF-8", utf8, "\u0440\u0435\u0434\0\u0420\u0435\u0434\0"s, "\u0420\u0435\u0434"},
        {"bad UTF-8", utf8, "ed\0Ed\xFFit\0"s, "Ed\uFFFDit"},
        {"neither", XInternAtom(other, "COMPOUND_TEXT", False), "ed\0Ed\0"s, std::nullopt},
    };
    for (const Case& c : cases) {
        const Window window = makeWindow(std::nullopt);
        XChangeProperty(other, window, XA_WM_CLASS, c.type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(c.bytes.data()), static_cast<int>(c.bytes.size()));
        focus(window);
        settle();
        const std::optional<X11ApplicationWindow> found = x11ActiveApplicationWindow(*connection);
        EXPECT_EQ(found ? std::optional(found->applicationClass) : std::nullopt, c.applicationClass) << c.what;
    }
}

}  // namespace
}  // namespace orv

#include "Platform/X11/X11ActiveApplication.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"

#include <string>
#include <vector>

namespace orv {
namespace {

using X11ActiveApplicationTest = test::X11Desktop;

TEST_F(X11ActiveApplicationTest, NamesTheApplicationOfTheFocusedWindowOrOfItsNearestNamedAncestor) {
    const Window editor = makeWindow("Editor");
    const Window editorField = makeWindow(std::nullopt, std::nullopt, editor);
    const Window unnamed = makeWindow(std::nullopt);
    X11ActiveApplication application(*connection, mainQueue);

    struct Case {
        const char* what;
        Window focus;
        std::optional<std::string> identifier;
    };
    const Case cases[] = {
        {"a named top-level window", editor, "Editor"},
        {"a child without a class of its own", editorField, "Editor"},
        {"a window that names no application", unnamed, std::nullopt},
        {"no window", None, std::nullopt},
        {"the window under the pointer", PointerRoot, std::nullopt},
    };
    std::optional<std::string> before = application.bundleIdentifier();
    for (const Case& testCase : cases) {
        const std::uint64_t changesBefore = application.changeCount();
        focus(testCase.focus);
        settle();
        EXPECT_EQ(application.bundleIdentifier(), testCase.identifier) << testCase.what;
        if (testCase.identifier != before) {
            EXPECT_NE(application.changeCount(), changesBefore) << testCase.what << ": the count must move";
        }
        before = testCase.identifier;
        EXPECT_EQ(application.localizedName(), testCase.identifier) << testCase.what;
    }
}

// Keys go to the window with the focus: the window manager's active window names the application only where the
// focus names none, as when it rests on the root or on a frame of the window manager's own.
TEST_F(X11ActiveApplicationTest, TheFocusNamesTheApplicationWhereverItNamesOne) {
    const Window editor = makeWindow("Editor");
    const Window browserFrame = makeWindow(std::nullopt);
    const Window browser = makeWindow("Browser", std::nullopt, browserFrame);
    X11ActiveApplication application(*connection, mainQueue);

    struct Case {
        const char* what;
        std::optional<Window> active;
        Window focus;
        std::optional<std::string> identifier;
    };
    const Case cases[] = {
        {"both name the browser", browser, browser, "Browser"},
        {"a window manager that exited still names the browser", browser, editor, "Editor"},
        {"no window manager says anything", std::nullopt, editor, "Editor"},
        {"the window manager says nothing is active", None, editor, "Editor"},
        {"the focus on the browser's frame", browser, browserFrame, "Browser"},
        {"the focus on the root", browser, PointerRoot, "Browser"},
        {"no focus and nothing active", None, None, std::nullopt},
    };
    for (const Case& testCase : cases) {
        setRootWindowProperty("_NET_ACTIVE_WINDOW", testCase.active);
        focus(testCase.focus);
        settle();
        EXPECT_EQ(application.bundleIdentifier(), testCase.identifier) << testCase.what;
    }
}

TEST_F(X11ActiveApplicationTest, ReportsEachChangeOfApplicationOnTheMainQueue) {
    const Window editor = makeWindow("Editor");
    const Window editorPalette = makeWindow("Editor");
    focus(editor);
    settle();
    X11ActiveApplication application(*connection, mainQueue);
    std::vector<std::string> activations;
    auto subscription = application.observeActivations([&](const std::string& id) { activations.push_back(id); });
    // Made after the program started watching, as most windows are.
    const Window browser = makeWindow("Browser");
    settle();

    struct Step {
        const char* what;
        Window focus;
        std::vector<std::string> activations;
    };
    const Step steps[] = {
        {"another application", browser, {"Browser"}},
        {"back to the first", editor, {"Browser", "Editor"}},
        {"another window of the same application", editorPalette, {"Browser", "Editor"}},
        {"no window", None, {"Browser", "Editor"}},
        {"the same application after no window", editor, {"Browser", "Editor"}},
    };
    for (const Step& step : steps) {
        focus(step.focus);
        settle();
        EXPECT_EQ(activations, step.activations) << step.what;
    }

    // Focused before the program heard of the window.
    focus(makeWindow("Terminal"));
    settle();
    EXPECT_EQ(activations, (std::vector<std::string>{"Browser", "Editor", "Terminal"}));

    // Handed back to the root by a window manager that exited, then focused one after the other.
    std::vector<Window> handedBack;
    for (const char* applicationClass : {"Viewer", "Player"}) {
        handedBack.push_back(makeWindow(applicationClass, std::nullopt, makeWindow(std::nullopt)));
        XReparentWindow(other, handedBack.back(), DefaultRootWindow(other), 0, 0);
    }
    settle();
    for (const Window window : handedBack) {
        focus(window);
        settle();
    }
    EXPECT_EQ(activations, (std::vector<std::string>{"Browser", "Editor", "Terminal", "Viewer", "Player"}));

    // The focus on the root: the window manager's active window names the application.
    focus(PointerRoot);
    setRootWindowProperty("_NET_ACTIVE_WINDOW", browser);
    XSync(other, False);
    XSync(connection->display(), False);
    connection->dispatchPending();
    EXPECT_EQ(activations.size(), 5U) << "reported before the main queue ran";
    mainQueue.drain();
    EXPECT_EQ(activations, (std::vector<std::string>{"Browser", "Editor", "Terminal", "Viewer", "Player", "Browser"}));
}

}  // namespace
}  // namespace orv

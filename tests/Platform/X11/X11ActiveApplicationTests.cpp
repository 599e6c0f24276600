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

TEST_F(X11ActiveApplicationTest, TheWindowManagersActiveWindowWinsOverTheFocus) {
    const Window editor = makeWindow("Editor");
    const Window browser = makeWindow("Browser");
    X11ActiveApplication application(*connection, mainQueue);
    focus(editor);
    setRootWindowProperty("_NET_ACTIVE_WINDOW", browser);
    settle();
    EXPECT_EQ(application.bundleIdentifier(), "Browser");

    setRootWindowProperty("_NET_ACTIVE_WINDOW", None);
    settle();
    EXPECT_EQ(application.bundleIdentifier(), std::nullopt) << "the window manager says nothing is active";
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

    setRootWindowProperty("_NET_ACTIVE_WINDOW", browser);
    XSync(other, False);
    XSync(connection->display(), False);
    connection->dispatchPending();
    EXPECT_EQ(activations.size(), 3U) << "reported before the main queue ran";
    mainQueue.drain();
    EXPECT_EQ(activations, (std::vector<std::string>{"Browser", "Editor", "Terminal", "Browser"}));
}

}  // namespace
}  // namespace orv

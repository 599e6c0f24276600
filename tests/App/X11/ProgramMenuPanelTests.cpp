// The menu-bar panel on X11, reached as a user reaches it: a click on the status item opens it, and a click on a
// row runs the row.

#include "App/X11/ProgramOnX11Session.hpp"
#include "App/X11/SessionBus.hpp"
#include "SkipOrFail.hpp"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::ChildProcess;

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

void clickInside(Display* display, const ScreenRect& rect) {
    test::clickAt(display, rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// The program's shown top-level windows and where they are on screen.
std::map<Window, ScreenRect> shownProgramWindows(Display* display) {
    std::map<Window, ScreenRect> shown;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return shown;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        XClassHint hint{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable ||
            XGetClassHint(display, children[i], &hint) == 0) {
            continue;
        }
        if (hint.res_class != nullptr && std::string(hint.res_class) == "orvelandis") {
            shown[children[i]] = ScreenRect{attributes.x, attributes.y, attributes.width, attributes.height};
        }
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XFree(children);
    return shown;
}

// A window of the program other than those named, and where it shows on screen; none when none shows within the
// time. The status item stands in a small square at the screen's top where no tray shows it.
std::optional<std::pair<Window, ScreenRect>> shownProgramWindow(Display* display, Clock::duration within,
                                                                const std::map<Window, ScreenRect>& besides = {}) {
    std::optional<std::pair<Window, ScreenRect>> shown;
    test::comesTrueWithin(within, [&] {
        for (const auto& window : shownProgramWindows(display)) {
            if (!besides.contains(window.first)) {
                shown = window;
                return true;
            }
        }
        return false;
    });
    return shown;
}

// Whether someone holds the keyboard grabbed. Asked for on a window never shown, a grab is refused as "already
// grabbed" while someone holds the keyboard, and otherwise as "not viewable": it is never taken.
bool keyboardGrabbed(Display* display, Window neverShown) {
    return XGrabKeyboard(display, neverShown, False, GrabModeAsync, GrabModeAsync, CurrentTime) == AlreadyGrabbed;
}

// The program with its controls readable on a private accessibility bus, so that the test finds a row by its
// name, as a screen reader would, and clicks it where it shows.
class ProgramMenuPanel : public test::ProgramOnX11Session {
protected:
    void SetUp() override {
        ProgramOnX11Session::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string whyNot;
        std::optional<test::SessionBus> bus = test::SessionBus::start(xEnvironment(), whyNot);
        if (!bus) {
            ORV_SKIP_OR_FAIL("no private session bus: " << whyNot);
        }
        bus_.emplace(std::move(*bus));
        // On the bus too, so that the field tells what it has selected, as a fix of the selection needs.
        ASSERT_NO_FATAL_FAILURE(startTextField(
            {}, {{"DBUS_SESSION_BUS_ADDRESS", bus_->address()}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}));
        ASSERT_NO_FATAL_FAILURE(startProgram(
            settings(), {{"DBUS_SESSION_BUS_ADDRESS", bus_->address()}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}));
        // Until then it can tell no password field and corrects nothing on its own.
        ASSERT_TRUE(bus_->focusListenedToBy(Clock::now() + 15s)) << "the program never followed the focus";
    }

    virtual std::string settings() const { return ""; }

    // Follows the accessibility bus, from now on, for a control of this accessible name to show.
    std::optional<ChildProcess> watchForControl(const std::string& name) {
        auto environment = xEnvironment();
        environment["DBUS_SESSION_BUS_ADDRESS"] = bus_->address();
        std::string whyNot;
        std::optional<ChildProcess> watcher =
            ChildProcess::start({"/usr/bin/python3", ORV_ACCESSIBLE_EXTENTS_SCRIPT, name}, environment, whyNot);
        EXPECT_TRUE(watcher) << whyNot;
        if (watcher && watcher->readLine(Clock::now() + 15s) != "listening") {
            ADD_FAILURE() << "the accessibility bus could not be followed";
            return std::nullopt;
        }
        return watcher;
    }

    // Where the watched control showed on screen; none when it showed not in time.
    static std::optional<ScreenRect> shownControl(ChildProcess& watcher) {
        const std::optional<std::string> line = watcher.readLine(Clock::now() + 15s);
        if (!line) {
            return std::nullopt;
        }
        ScreenRect rect;
        std::istringstream(*line) >> rect.x >> rect.y >> rect.width >> rect.height;
        return rect;
    }

    // Clicks the status item and finds where the panel's row of this name shows.
    void openThePanelAt(const std::string& rowName, std::optional<ScreenRect>& row) {
        const auto statusItem = shownProgramWindow(display(), 5s);
        ASSERT_TRUE(statusItem) << "the status item never showed";
        std::optional<ChildProcess> rowWatcher = watchForControl(rowName);
        ASSERT_TRUE(rowWatcher);
        clickInside(display(), statusItem->second);
        row = shownControl(*rowWatcher);
        ASSERT_TRUE(row) << "the panel's " << rowName << " row never showed";
    }

private:
    std::optional<test::SessionBus> bus_;
};

// A case named by its row, without the spaces a test name cannot have.
template <typename Row>
std::string rowCaseName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
}

// A row of the panel that acts on the text the person typed, and what it leaves in the field.
struct TextRow {
    const char* name;
    std::vector<KeySym> typed;
    // The field's text once typed, before the panel opens.
    std::string typedText;
    bool selectAll;
    std::string fixed;
};

void PrintTo(const TextRow& row, std::ostream* out) {
    *out << row.name;
}

class ProgramMenuPanelOnText : public ProgramMenuPanel, public ::testing::WithParamInterface<TextRow> {};

// The row acts on the field the status item was clicked from. The click that opens the panel comes while a word is
// being typed, and must not end it: the panel's Fix last word row fixes that word.
TEST_P(ProgramMenuPanelOnText, ActsOnTheFieldTheStatusItemWasClickedFrom) {
    const TextRow& row = GetParam();
    typeKeys(row.typed);
    ASSERT_EQ(fieldTextBecoming(row.typedText, 5s), row.typedText);
    if (row.selectAll) {
        typeHeldChord({XK_Shift_L}, XK_Home, 60ms);
    }
    std::optional<ScreenRect> shown;
    ASSERT_NO_FATAL_FAILURE(openThePanelAt(row.name, shown));
    clickInside(display(), *shown);

    EXPECT_EQ(fieldTextBecoming(row.fixed, 5s), row.fixed);
}

// "rfr" is a word too short to be corrected on its own, after text that must stay.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProgramMenuPanelOnText,
    ::testing::Values(
        TextRow{"Fix last word", {XK_a, XK_space, XK_r, XK_f, XK_r}, "a rfr", false, "a как"},
        TextRow{"Fix selection", {XK_a, XK_space, XK_r, XK_f, XK_r}, "a rfr", true, "ф как"},
        TextRow{"Undo last correction", {XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space}, "привет ", false, "ghbdtn "}),
    rowCaseName<TextRow>);

// A row of the panel that shows the clipboard history, and the key that pastes its newest copy there.
struct HistoryRow {
    const char* name;
    KeySym paste;
    // Whether what the row shows takes the keys by a grab, as a menu does, rather than by the focus.
    bool grabsTheKeyboard;
};

void PrintTo(const HistoryRow& row, std::ostream* out) {
    *out << row.name;
}

class ProgramMenuPanelWithHistory : public ProgramMenuPanel, public ::testing::WithParamInterface<HistoryRow> {
protected:
    std::string settings() const override { return R"("clipboardHistoryEnabled": true)"; }
};

// The history opened from the panel's row pastes the copy chosen in it into the field the person works in: the
// panel is still open, holding the keyboard, when its row runs.
TEST_P(ProgramMenuPanelWithHistory, PastesTheCopyChosenInTheHistoryTheRowShows) {
    typeKeys({XK_a, XK_b});
    ASSERT_EQ(fieldTextBecoming("ab", 5s), "ab");
    typeHeldChord({XK_Shift_L}, XK_Home, 60ms);
    typeHeldChord({XK_Control_L}, XK_c, 60ms);
    typeKeys({XK_End});
    ASSERT_TRUE(historyHolds(1, 10s)) << "the copy did not reach the history";

    std::optional<ScreenRect> row;
    ASSERT_NO_FATAL_FAILURE(openThePanelAt(GetParam().name, row));
    const std::map<Window, ScreenRect> shownBefore = shownProgramWindows(display());
    clickInside(display(), *row);
    const auto history = shownProgramWindow(display(), 5s, shownBefore);
    ASSERT_TRUE(history) << "the history never showed";
    // As a person sees it drawn before typing into it.
    const Window neverShown = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 1, 1, 0, 0, 0);
    ASSERT_TRUE(test::comesTrueWithin(5s, [&] {
        return GetParam().grabsTheKeyboard
                   ? keyboardGrabbed(display(), neverShown)
                   : test::focusedWindow(display()) == history->first && !keyboardGrabbed(display(), neverShown);
    })) << "the history never took the keys";
    typeKeys({GetParam().paste});

    EXPECT_EQ(fieldTextBecoming("abab", 5s), "abab");
}

INSTANTIATE_TEST_SUITE_P(Rows, ProgramMenuPanelWithHistory,
                         ::testing::Values(HistoryRow{"Quick Clipboard", XK_1, true},
                                           HistoryRow{"Clipboard History", XK_Return, false}),
                         rowCaseName<HistoryRow>);

}  // namespace
}  // namespace orv

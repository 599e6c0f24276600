// Password fields of other applications on X11: a private X server and session bus, on which D-Bus starts the
// accessibility bus, real GTK entries, and the per-application rules asking over the program's X11
// Accessibility as they do on every key.

#include "App/X11/ChildProcess.hpp"
#include "App/X11/GtkTextField.hpp"
#include "App/X11/SessionBus.hpp"
#include "App/X11/StoppedProcess.hpp"
#include "Input/AppRules.hpp"
#include "Output/FocusedField.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/X11/X11Accessibility.hpp"
#include "Platform/X11/X11ApplicationWindows.hpp"
#include "Platform/X11/X11DesktopFixture.hpp"
#include "SkipOrFail.hpp"
#include "Support/LogCapture.hpp"
#include "Support/MonotonicClock.hpp"

#include <glib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::ChildProcess;
using test::SessionBus;

constexpr const char* kEntryClass = "orv-gtk-text-field";
constexpr const char* kEditorClass = "Editor";
constexpr long kEditorProcess = 4242;
// Time for what a person would take at least between focusing a field and typing into it.
constexpr auto kFocusSettles = 5s;

// Where the session names its bus: in DBUS_SESSION_BUS_ADDRESS, or only by the socket systemd puts in the
// runtime folder.
enum class BusNaming { address, runtimeFolder };

// Nobody holds the keyboard here; only the password field is in question.
class NoSecureInput final : public SecureEventInput {
public:
    bool isEnabled() const override { return false; }
};

class X11AccessibilityTest : public test::X11Desktop {
protected:
    void SetUp() override {
        X11Desktop::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        environment_ = {{"DISPLAY", std::string(DisplayString(other))},
                        {"XDG_RUNTIME_DIR", runtimeFolder_.path().string()},
                        {"DBUS_SESSION_BUS_ADDRESS", std::nullopt},
                        {"WAYLAND_DISPLAY", std::nullopt}};
        applyToThisProcess();
    }

    void TearDown() override {
        rules_.reset();
        accessibility_.reset();
        front_.reset();
        focus_.reset();
        X11Desktop::TearDown();
    }

    void startBus(BusNaming naming) {
        std::string whyNot;
        const auto socket =
            naming == BusNaming::runtimeFolder ? std::optional((runtimeFolder_.path() / "bus").string()) : std::nullopt;
        std::optional<SessionBus> started = SessionBus::start(environment_, whyNot, socket);
        if (!started) {
            ORV_SKIP_OR_FAIL("no private session bus: " << whyNot);
        }
        bus_.emplace(std::move(*started));
        environment_["DBUS_SESSION_BUS_ADDRESS"] = bus_->address();
        if (naming == BusNaming::address) {
            applyToThisProcess();
        }
    }

    std::optional<ChildProcess> startEntry(test::EntryVisibility visibility, const std::string& selected = "") {
        std::string whyNot;
        std::optional<ChildProcess> entry = test::startGtkTextField(visibility, environment_, whyNot, selected, true);
        EXPECT_TRUE(entry) << whyNot;
        return entry;
    }

    // The program's side, as it builds it; with a bus, once it follows the focus there.
    void startProgramSide() {
        focus_.emplace(mainQueue);
        front_.emplace(*connection, mainQueue);
        accessibility_.emplace(*connection, *front_, *focus_);
        rules_.emplace(AppRules::Collaborators{
            .userBlacklist = [] { return std::set<std::string>{}; },
            .removedDefaultBlacklist = [] { return std::set<std::string>{}; },
            .frontmostApplication = *front_,
            .secureEventInput = secureInput_,
            .accessibility = *accessibility_,
            .clock = clock_,
        });
        if (bus_) {
            const auto deadline = Clock::now() + 10s;
            while (!focus_->isFollowing() && Clock::now() < deadline) {
                settle();
                std::this_thread::sleep_for(5ms);
            }
            ASSERT_TRUE(focus_->isFollowing()) << "the program never followed the accessibility bus";
        }
    }

    // The rules' question on a key typed now.
    bool readsSecureField() {
        settle();
        return rules_->isSecureTextFieldFocused();
    }

    // Once the program knows what has the focus in the front window's application.
    void awaitFrontFocusKnown() {
        const auto deadline = Clock::now() + kFocusSettles;
        settle();
        while (!focus_->focusIn(front_->processIdentifier()).known && Clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
            settle();
        }
    }

    // What a fix reads of the selection in the application, with that limit; none when no answer came in time.
    std::optional<SelectionReading> readSelection(ProcessId process, std::size_t longestText) {
        const auto answered = std::make_shared<std::optional<SelectionReading>>();
        focus_->readSelection(process, longestText,
                              [answered](SelectionReading reading) { *answered = std::move(reading); });
        const auto deadline = Clock::now() + kFocusSettles;
        while (!*answered && Clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
            settle();
        }
        return *answered;
    }

    // Whether the rules read a password field, or none, by the time a person could type into the field.
    bool settlesOnSecureField(bool secure) {
        const auto deadline = Clock::now() + kFocusSettles;
        while (readsSecureField() != secure) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    // The newest window of the GTK entries.
    X11ApplicationWindow newestEntryWindow() {
        settle();
        const std::vector<X11ApplicationWindow> windows = x11ApplicationWindows(*connection);
        const auto newest = std::ranges::find(windows.rbegin(), windows.rend(), std::string(kEntryClass),
                                              &X11ApplicationWindow::applicationClass);
        EXPECT_NE(newest, windows.rend()) << "no GTK entry has a window";
        return newest == windows.rend() ? X11ApplicationWindow{} : *newest;
    }

    // As a client sets its window's state where no window manager runs, and as one sets it where one does.
    void setWindowStates(Window window, const std::vector<const char*>& names) {
        std::vector<Atom> states;
        for (const char* name : names) {
            states.push_back(XInternAtom(other, name, False));
        }
        XChangeProperty(other, window, XInternAtom(other, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    }

    void makeWindowInFront(const char* applicationClass, long process) {
        focus(makeWindow(applicationClass, process));
        settle();
    }

    std::optional<AtSpiFocus> focus_;
    std::optional<X11ActiveApplication> front_;
    std::optional<X11Accessibility> accessibility_;
    std::optional<AppRules> rules_;

private:
    void applyToThisProcess() {
        for (const auto& [name, value] : environment_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    TemporaryFolder runtimeFolder_;
    SessionBus::Environment environment_;
    std::optional<SessionBus> bus_;
    NoSecureInput secureInput_;
    FakeMonotonicClock clock_;
};

struct EntryCase {
    const char* name;
    test::EntryVisibility visibility;
    BusNaming naming;
    bool secure;

    friend void PrintTo(const EntryCase& example, std::ostream* stream) { *stream << example.name; }
};

class X11AccessibilityEntry : public X11AccessibilityTest, public ::testing::WithParamInterface<EntryCase> {};

// The entry has the focus before the program starts, as a password dialog may have when it opens: no event
// tells of it, so the program asks the application.
TEST_P(X11AccessibilityEntry, TellsAPasswordEntryInFrontFromAPlainOne) {
    const EntryCase& example = GetParam();
    ASSERT_NO_FATAL_FAILURE(startBus(example.naming));
    const std::optional<ChildProcess> entry = startEntry(example.visibility);
    ASSERT_TRUE(entry);
    ASSERT_NO_FATAL_FAILURE(startProgramSide());

    if (example.secure) {
        EXPECT_TRUE(settlesOnSecureField(true));
    } else {
        awaitFrontFocusKnown();
        EXPECT_FALSE(readsSecureField());
    }
}

INSTANTIATE_TEST_SUITE_P(
    GtkEntries, X11AccessibilityEntry,
    ::testing::Values(EntryCase{"PasswordEntry", test::EntryVisibility::hidden, BusNaming::address, true},
                      EntryCase{"PlainEntry", test::EntryVisibility::shown, BusNaming::address, false},
                      EntryCase{"PasswordEntryOnTheRuntimeFolderBus", test::EntryVisibility::hidden,
                                BusNaming::runtimeFolder, true}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(X11AccessibilityTest, FollowsTheFocusWithinAndAcrossApplications) {
    ASSERT_NO_FATAL_FAILURE(startBus(BusNaming::address));
    ASSERT_NO_FATAL_FAILURE(startProgramSide());

    const std::optional<ChildProcess> password = startEntry(test::EntryVisibility::hidden);
    ASSERT_TRUE(password);
    EXPECT_TRUE(settlesOnSecureField(true)) << "a password entry that took the focus";
    const X11ApplicationWindow passwordWindow = newestEntryWindow();

    // Within one application only the entry's own events tell where its focus went.
    makeWindowInFront("OtherWindowOfTheEntry", passwordWindow.processIdentifier);
    EXPECT_TRUE(settlesOnSecureField(false)) << "another window of the password entry's application in front";
    focus(passwordWindow.window);
    EXPECT_TRUE(settlesOnSecureField(true)) << "the password entry's window in front again";

    const std::optional<ChildProcess> plain = startEntry(test::EntryVisibility::shown);
    ASSERT_TRUE(plain);
    awaitFrontFocusKnown();
    EXPECT_FALSE(readsSecureField()) << "a plain entry in front of the password entry";

    focus(passwordWindow.window);
    EXPECT_TRUE(settlesOnSecureField(true)) << "the password entry's application in front again";
    // The password entry told of its focus last, but an application without accessibility is in front.
    makeWindowInFront(kEditorClass, kEditorProcess);
    awaitFrontFocusKnown();
    EXPECT_FALSE(readsSecureField()) << "an application without accessibility in front";
}

// The rules ask on every key. An application that told nothing since it came to the front is looked up on the
// follower's thread, and the key has its answer at once: even when the application never answers, and until
// the focus events tell again.
TEST_F(X11AccessibilityTest, AFocusNotKnownYetIsAnsweredAtOnceAndEventsTellTheRest) {
    ASSERT_NO_FATAL_FAILURE(startBus(BusNaming::address));
    ASSERT_NO_FATAL_FAILURE(startProgramSide());
    const std::optional<ChildProcess> plain = startEntry(test::EntryVisibility::shown);
    ASSERT_TRUE(plain);
    awaitFrontFocusKnown();
    const X11ApplicationWindow plainWindow = newestEntryWindow();
    const std::optional<ChildProcess> password = startEntry(test::EntryVisibility::hidden);
    ASSERT_TRUE(password);
    ASSERT_TRUE(settlesOnSecureField(true)) << "the password entry told of its focus last";
    const X11ApplicationWindow passwordWindow = newestEntryWindow();

    {
        const test::StoppedProcess hung(static_cast<pid_t>(plainWindow.processIdentifier));
        focus(plainWindow.window);
        settle();
        ASSERT_EQ(front_->processIdentifier(), plainWindow.processIdentifier);
        for (int key = 0; key < 5; ++key) {
            settle();
            const auto asked = Clock::now();
            EXPECT_FALSE(rules_->isSecureTextFieldFocused()) << "key " << key;
            // What a key waited before, for an application that did not answer its lookup.
            EXPECT_LT(Clock::now() - asked, 50ms) << "key " << key;
        }
        EXPECT_FALSE(focus_->focusIn(plainWindow.processIdentifier).known) << "a hung application told its focus";
        // So a correction knows to wait for it.
        EXPECT_TRUE(accessibility_->isFocusBeingLookedUp());
    }
    awaitFrontFocusKnown();
    EXPECT_FALSE(accessibility_->isFocusBeingLookedUp());
    EXPECT_FALSE(readsSecureField()) << "the plain entry answering again";
    focus(passwordWindow.window);
    EXPECT_TRUE(settlesOnSecureField(true)) << "the password entry's window in front again";
    focus(plainWindow.window);
    EXPECT_TRUE(settlesOnSecureField(false)) << "the plain entry's window in front again";
}

// The descriptors the main thread's loop would watch once through the process's default context, as Qt's event
// dispatcher iterates it; one is the context's own.
int descriptorsWatchedByTheMainLoop() {
    GMainContext* const context = g_main_context_default();
    g_main_context_acquire(context);
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    gint timeout = 0;
    std::vector<GPollFD> descriptors(64);
    const gint count = g_main_context_query(context, priority, &timeout, descriptors.data(),
                                            static_cast<gint>(descriptors.size()));
    g_main_context_check(context, priority, descriptors.data(), std::min(count, static_cast<gint>(descriptors.size())));
    g_main_context_dispatch(context);
    g_main_context_release(context);
    return count;
}

// Only the follower's thread reads the accessibility bus and the applications on it: what the main thread's
// loop dispatched of it would run there at the same time.
TEST_F(X11AccessibilityTest, TheMainLoopReadsNothingOfTheBus) {
    ASSERT_NO_FATAL_FAILURE(startBus(BusNaming::address));
    ASSERT_NO_FATAL_FAILURE(startProgramSide());
    const int watchedAlready = descriptorsWatchedByTheMainLoop();

    const std::optional<ChildProcess> password = startEntry(test::EntryVisibility::hidden);
    ASSERT_TRUE(password);
    ASSERT_TRUE(settlesOnSecureField(true));
    makeWindowInFront(kEditorClass, kEditorProcess);
    awaitFrontFocusKnown();
    EXPECT_EQ(descriptorsWatchedByTheMainLoop(), watchedAlready);
}

TEST_F(X11AccessibilityTest, AFocusedPasswordEntryLeavesEveryOtherRequestFailing) {
    ASSERT_NO_FATAL_FAILURE(startBus(BusNaming::address));
    const std::optional<ChildProcess> entry = startEntry(test::EntryVisibility::hidden);
    ASSERT_TRUE(entry);
    ASSERT_NO_FATAL_FAILURE(startProgramSide());
    ASSERT_TRUE(settlesOnSecureField(true));

    Accessibility& accessibility = *accessibility_;
    const std::optional<AccessibilityValue> focused =
        accessibility.attribute(accessibility.systemWide(), "AXFocusedUIElement");
    ASSERT_TRUE(focused && std::holds_alternative<AccessibilityElement>(*focused));
    const auto element = std::get<AccessibilityElement>(*focused);

    // So the text replacer finds no field to write and keeps to its keys, as without the bus.
    EXPECT_EQ(focusedfield::readValue(accessibility), std::nullopt);
    EXPECT_EQ(accessibility.attribute(element, "AXValue"), std::nullopt);
    EXPECT_EQ(accessibility.attribute(element, "AXSelectedTextRange"), std::nullopt);
    EXPECT_EQ(accessibility.isAttributeSettable(element, "AXValue"), std::nullopt);
    EXPECT_FALSE(accessibility.setAttribute(element, "AXValue", std::string("x")));
    EXPECT_FALSE(accessibility.performAction(element, "AXPress"));
    // Nor has the application a menu to press, so copy and paste go out as keys.
    const std::optional<AccessibilityElement> application = accessibility.frontmostApplication();
    ASSERT_TRUE(application);
    EXPECT_EQ(accessibility.attribute(*application, "AXMenuBar"), std::nullopt);
    EXPECT_EQ(accessibility.attribute(*application, "AXFocusedUIElement"), std::nullopt);
}

// A fix asks what the focused field has selected now: its text, nothing, or more than the program takes, in UTF-8
// bytes; an application off the bus tells nothing.
TEST_F(X11AccessibilityTest, ReadsWhatTheFocusedFieldHasSelected) {
    ASSERT_NO_FATAL_FAILURE(startBus(BusNaming::address));
    ASSERT_NO_FATAL_FAILURE(startProgramSide());
    using State = SelectionReading::State;
    const struct {
        const char* what;
        std::string selected;
        SelectionReading reading;
    } cases[] = {
        {"a word", "ghbdtn vbh", {.state = State::selected, .text = "ghbdtn vbh"}},
        {"nothing", "", {.state = State::nothingSelected}},
        {"more characters than the limit", "ghbdtn vbh ntrcn", {.state = State::tooLong}},
        {"as many characters as the limit, more bytes", "привет мир", {.state = State::tooLong}},
    };
    for (const auto& example : cases) {
        const std::optional<ChildProcess> entry = startEntry(test::EntryVisibility::shown, example.selected);
        ASSERT_TRUE(entry) << example.what;
        awaitFrontFocusKnown();
        EXPECT_EQ(readSelection(front_->processIdentifier(), 10), example.reading) << example.what;
    }
    makeWindowInFront(kEditorClass, kEditorProcess);
    EXPECT_EQ(readSelection(kEditorProcess, 10), SelectionReading{}) << "an application off the bus";
}

// One moment of a window that goes full screen and back while another takes the front for a while.
struct FullScreenStep {
    const char* what;
    bool playerInFront;
    std::vector<const char*> playerStates;
    bool fullScreen;
};

TEST_F(X11AccessibilityTest, AnswersFullScreenWhileTheFrontWindowsStateSaysSo) {
    ASSERT_NO_FATAL_FAILURE(startProgramSide());
    const Window player = makeWindow("Player", 5151);
    const Window editor = makeWindow(kEditorClass, kEditorProcess);
    const FullScreenStep steps[] = {
        {"a window without a state", true, {}, false},
        {"a window kept above others", true, {"_NET_WM_STATE_ABOVE"}, false},
        {"a full-screen window", true, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"}, true},
        {"another window in front of it", false, {"_NET_WM_STATE_FULLSCREEN"}, false},
        {"the full-screen window in front again", true, {"_NET_WM_STATE_FULLSCREEN"}, true},
        {"the window out of full screen", true, {}, false},
    };
    for (const FullScreenStep& step : steps) {
        setWindowStates(player, step.playerStates);
        focus(step.playerInFront ? player : editor);
        settle();
        EXPECT_EQ(rules_->isFocusedWindowFullScreen(), step.fullScreen) << step.what;
    }
}

// A socket that takes connections and never answers, as a bus whose daemon hangs.
class SilentSocket {
public:
    explicit SilentSocket(const std::filesystem::path& path) : descriptor_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        listen(descriptor_, 4);
    }
    ~SilentSocket() { close(descriptor_); }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

private:
    int descriptor_;
};

struct NoBusCase {
    const char* name;
    bool silentBus;
    long messagesLogged;

    friend void PrintTo(const NoBusCase& example, std::ostream* stream) { *stream << example.name; }
};

class X11AccessibilityWithoutBus : public X11AccessibilityTest, public ::testing::WithParamInterface<NoBusCase> {};

TEST_P(X11AccessibilityWithoutBus, ReadsNoPasswordFieldAtOnceAndNeverStalls) {
    const NoBusCase& example = GetParam();
    const TemporaryFolder socketFolder;
    std::optional<SilentSocket> silent;
    if (example.silentBus) {
        silent.emplace(socketFolder.path() / "bus");
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (socketFolder.path() / "bus").string()).c_str(), 1);
    }
    const LogCapture log;
    ASSERT_NO_FATAL_FAILURE(startProgramSide());
    makeWindowInFront(kEditorClass, kEditorProcess);

    for (int key = 0; key < 3; ++key) {
        // Only the question is timed: the X server's round trips before it are no part of it.
        settle();
        const auto asked = Clock::now();
        EXPECT_FALSE(rules_->isSecureTextFieldFocused()) << "key " << key;
        EXPECT_LT(Clock::now() - asked, 50ms) << "key " << key;
    }
    const auto entries = log.entries();
    EXPECT_EQ(
        std::ranges::count_if(
            entries, [](const LogEntry& entry) { return entry.message.find("password fields") != std::string::npos; }),
        example.messagesLogged);

    const auto stopping = Clock::now();
    rules_.reset();
    accessibility_.reset();
    focus_.reset();
    EXPECT_LT(Clock::now() - stopping, 2s) << "the program waited for the bus when it stopped";
}

INSTANTIATE_TEST_SUITE_P(Sessions, X11AccessibilityWithoutBus,
                         ::testing::Values(NoBusCase{"NoSessionBus", false, 1}, NoBusCase{"SilentSessionBus", true, 0}),
                         [](const ::testing::TestParamInfo<NoBusCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv

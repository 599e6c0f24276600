// The program on its X11 backend, end to end: a private X server with the US and Russian layouts, a small
// application with a focused text field, the real program started as a user would start it, and keys typed
// by keycode through XTEST as a keyboard would send them.

#include "App/X11/ChildProcess.hpp"
#include "App/X11/GtkTextField.hpp"
#include "App/X11/SessionBus.hpp"
#include "Platform/Foundation/PropertyListJson.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/X11/XvfbServer.hpp"

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using Clock = std::chrono::steady_clock;

constexpr unsigned kEnglishGroup = 0;
constexpr unsigned kRussianGroup = 1;

class ProgramOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        auto xvfb = test::XvfbServer::start(whyNot);
        if (!xvfb) {
            GTEST_SKIP() << "no private X server: " << whyNot;
        }
        xvfb_.emplace(std::move(*xvfb));
        display_ = XOpenDisplay(xvfb_->displayName().c_str());
        ASSERT_NE(display_, nullptr);

        auto field = ChildProcess::start({ORV_TEXT_FIELD_APPLICATION}, xEnvironment(), whyNot);
        ASSERT_TRUE(field) << whyNot;
        field_.emplace(std::move(*field));
        ASSERT_TRUE(waitForLine(*field_, "ready", 10s)) << "the text field never took the keyboard focus";
    }

    // Starts the program as a user would once through the onboarding, and waits until it runs on the display.
    // Its keyboard tap and hotkeys are in place by then. `more` is set in its environment besides.
    void startProgram(const std::map<std::string, std::optional<std::string>>& more = {}) {
        writeFirstRunDone();
        auto environment = xEnvironment();
        for (const auto& [name, value] : more) {
            environment[name] = value;
        }
        environment["HOME"] = home_.path().string();
        environment["XDG_CONFIG_HOME"] = (home_.path() / "config").string();
        environment["XDG_DATA_HOME"] = (home_.path() / "data").string();
        environment["XDG_CACHE_HOME"] = (home_.path() / "cache").string();
        std::string whyNot;
        auto program = ChildProcess::start({ORV_PROGRAM}, environment, whyNot);
        ASSERT_TRUE(program) << whyNot;
        program_.emplace(std::move(*program));
        ASSERT_TRUE(waitForLine(*program_, "Running on the X display " + xvfb_->displayName() + ".", 15s))
            << "the program did not start on the X display";
    }

    void TearDown() override {
        program_.reset();
        field_.reset();
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }

    // Presses and releases each key, named by its keysym on the US layout, so that on the Russian group the
    // same keys type Cyrillic.
    void typeKeys(const std::vector<KeySym>& keys) {
        for (const KeySym key : keys) {
            const KeyCode code = XKeysymToKeycode(display_, key);
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
        }
        XFlush(display_);
    }

    void typeChord(KeySym modifier, KeySym key) {
        const KeyCode modifierCode = XKeysymToKeycode(display_, modifier);
        const KeyCode keyCode = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, modifierCode, True, CurrentTime);
        XTestFakeKeyEvent(display_, keyCode, True, CurrentTime);
        XTestFakeKeyEvent(display_, keyCode, False, CurrentTime);
        XTestFakeKeyEvent(display_, modifierCode, False, CurrentTime);
        XFlush(display_);
    }

    void lockGroup(unsigned group) {
        XkbLockGroup(display_, XkbUseCoreKbd, group);
        XSync(display_, False);
    }

    unsigned lockedGroup() {
        XkbStateRec state{};
        XkbGetState(display_, XkbUseCoreKbd, &state);
        return state.locked_group;
    }

    // Whether the group is locked within the time; the program switches after it has written the text.
    bool groupBecomes(unsigned group, Clock::duration within) {
        const auto deadline = Clock::now() + within;
        while (lockedGroup() != group) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    // The field's text once it reads `expected`, or the last text it had when the time ran out.
    std::string fieldTextBecoming(const std::string& expected, Clock::duration within) {
        const auto deadline = Clock::now() + within;
        while (const auto line = field_->readLine(deadline)) {
            if (line->starts_with("text:")) {
                fieldText_ = line->substr(5);
                if (fieldText_ == expected) {
                    break;
                }
            }
        }
        return fieldText_;
    }

    std::map<std::string, std::optional<std::string>> xEnvironment() const {
        return {{"DISPLAY", xvfb_->displayName()},
                {"XDG_RUNTIME_DIR", home_.path().string()},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"XDG_SESSION_TYPE", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt}};
    }

    // Where the program keeps its settings, statistics and learned words.
    std::filesystem::path settingsFile() const {
        return home_.path() / "config" / "orvelandis" / "com.orvelandis.menubar.json";
    }

private:
    // The defaults of a user who has been through the onboarding; correction is on by default.
    void writeFirstRunDone() {
        std::filesystem::create_directories(settingsFile().parent_path());
        std::ofstream(settingsFile()) << R"({"hasOnboarded": true})";
    }

    static bool waitForLine(ChildProcess& process, const std::string& wanted, Clock::duration within) {
        const auto deadline = Clock::now() + within;
        while (const auto line = process.readLine(deadline)) {
            if (*line == wanted) {
                return true;
            }
        }
        return false;
    }

    std::optional<test::XvfbServer> xvfb_;
    Display* display_ = nullptr;
    TemporaryFolder home_;
    std::optional<ChildProcess> field_;
    std::optional<ChildProcess> program_;
    std::string fieldText_;
};

struct BoundaryCase {
    const char* name;
    unsigned groupTyped;
    std::vector<KeySym> keys;
    std::string corrected;
    unsigned groupAfter;

    friend void PrintTo(const BoundaryCase& example, std::ostream* stream) { *stream << example.name; }
};

class ProgramOnX11Boundary : public ProgramOnX11, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(ProgramOnX11Boundary, CorrectsTheWordAtItsBoundaryAndSwitchesTheGroup) {
    const BoundaryCase& example = GetParam();
    // The user's layout before the program starts, as when it starts at login.
    lockGroup(example.groupTyped);
    ASSERT_NO_FATAL_FAILURE(startProgram());

    typeKeys(example.keys);

    EXPECT_EQ(fieldTextBecoming(example.corrected, 5s), example.corrected);
    EXPECT_TRUE(groupBecomes(example.groupAfter, 2s)) << "locked group: " << lockedGroup();
}

INSTANTIATE_TEST_SUITE_P(WrongLayoutWords, ProgramOnX11Boundary,
                         ::testing::Values(BoundaryCase{"RussianTypedOnEnglish",
                                                        kEnglishGroup,
                                                        {XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space},
                                                        "привет ",
                                                        kRussianGroup},
                                           BoundaryCase{"EnglishTypedOnRussian",
                                                        kRussianGroup,
                                                        {XK_h, XK_e, XK_l, XK_l, XK_o, XK_space},
                                                        "hello ",
                                                        kEnglishGroup}),
                         [](const ::testing::TestParamInfo<BoundaryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProgramOnX11, FixesTheLastWordOnTheHotkey) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // A word too short to be corrected on its own, after text that must stay.
    typeKeys({XK_a, XK_space, XK_r, XK_f, XK_r});
    ASSERT_EQ(fieldTextBecoming("a rfr", 5s), "a rfr");

    // Option-Space, the fix-last-word hotkey, is Alt+Space on X. The application never gets that space, so
    // neither may the typing.
    typeChord(XK_Alt_L, XK_space);

    EXPECT_EQ(fieldTextBecoming("a как", 5s), "a как");
    EXPECT_TRUE(groupBecomes(kRussianGroup, 2s)) << "locked group: " << lockedGroup();
}

// Words typed into a password field are neither corrected nor kept. The program learns of the field over the
// session's accessibility bus, which a private session bus starts.
class ProgramOnX11PasswordField : public ProgramOnX11 {
protected:
    void startProgramOnABus() {
        std::string whyNot;
        std::optional<test::SessionBus> bus = test::SessionBus::start(xEnvironment(), whyNot);
        if (!bus) {
            GTEST_SKIP() << "no private session bus: " << whyNot;
        }
        bus_.emplace(std::move(*bus));
        ASSERT_NO_FATAL_FAILURE(startProgram({{"DBUS_SESSION_BUS_ADDRESS", bus_->address()}}));
        ASSERT_TRUE(bus_->focusListenedToBy(Clock::now() + 15s)) << "the program never followed the focus";
    }

    std::optional<ChildProcess> startGtkEntry(test::EntryVisibility visibility) {
        auto environment = xEnvironment();
        environment["DBUS_SESSION_BUS_ADDRESS"] = bus_->address();
        std::string whyNot;
        std::optional<ChildProcess> entry = test::startGtkTextField(visibility, environment, whyNot);
        EXPECT_TRUE(entry) << whyNot;
        return entry;
    }

    // The entry's text once it reads `expected`, or the last it had when the time ran out.
    static std::string entryTextBecoming(ChildProcess& entry, const std::string& expected, Clock::duration within) {
        std::string text;
        const auto deadline = Clock::now() + within;
        while (const auto line = entry.readLine(deadline)) {
            if (line->starts_with("text:")) {
                text = line->substr(5);
                if (text == expected) {
                    break;
                }
            }
        }
        return text;
    }

    // What the settings file holds once it holds the text, or when the time runs out: its own text, and that of
    // its data values, where the statistics are.
    std::string storedTextHolding(const std::string& text, Clock::duration within) const {
        const auto deadline = Clock::now() + within;
        std::string stored = storedText();
        while (stored.find(text) == std::string::npos && Clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
            stored = storedText();
        }
        return stored;
    }

private:
    std::string storedText() const {
        std::string stored = readBytes(settingsFile());
        const auto decoded = decodeDefaultsFile(stored);
        if (const auto* defaults = std::get_if<DecodedDefaults>(&decoded)) {
            for (const auto& [key, value] : defaults->values) {
                if (const auto* bytes = value.getIf<PropertyListValue::Data>()) {
                    stored.append(bytes->begin(), bytes->end());
                }
            }
        }
        return stored;
    }

private:
    std::optional<test::SessionBus> bus_;
};

TEST_F(ProgramOnX11PasswordField, LeavesWordsTypedIntoAGtkPasswordEntryAloneAndKeepsNothingOfThem) {
    ASSERT_NO_FATAL_FAILURE(startProgramOnABus());
    std::optional<ChildProcess> password = startGtkEntry(test::EntryVisibility::hidden);
    ASSERT_TRUE(password);

    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space});
    EXPECT_EQ(entryTextBecoming(*password, "ghbdtn ", 5s), "ghbdtn ");
    typeKeys({XK_n, XK_t, XK_k, XK_t, XK_a, XK_j, XK_y, XK_space});
    EXPECT_EQ(entryTextBecoming(*password, "ghbdtn ntktajy ", 5s), "ghbdtn ntktajy ");
    const auto passwordTyped = Clock::now();

    // A word in a plain entry afterwards is corrected and counted; once that is stored, so would be anything
    // counted before it. A password field seen stays trusted for half a second, as nobody types elsewhere
    // sooner.
    std::optional<ChildProcess> plain = startGtkEntry(test::EntryVisibility::shown);
    ASSERT_TRUE(plain);
    std::this_thread::sleep_until(passwordTyped + 600ms);
    // Typed on the English layout, whichever a correction of the password's words would have switched to.
    lockGroup(kEnglishGroup);
    typeKeys({XK_v, XK_b, XK_h, XK_space});
    EXPECT_EQ(entryTextBecoming(*plain, "мир ", 5s), "мир ");
    const std::string stored = storedTextHolding("мир", 5s);
    ASSERT_NE(stored.find("мир"), std::string::npos) << "the statistics of the plain entry's word were never stored";

    EXPECT_EQ(entryTextBecoming(*password, "", 200ms), "") << "the password entry changed after its words";
    for (const char* word : {"ghbdtn", "привет", "ntktajy", "телефон"}) {
        EXPECT_EQ(stored.find(word), std::string::npos) << word << " is in the settings file";
    }
}

}  // namespace
}  // namespace orv

// The text the program types comes out exactly as meant, or is not typed at all: characters no key of the layouts
// has, which go out on keycodes lent to them for the moment, more of them than there are keycodes to lend, line
// breaks and tabs, and text long enough that typing it in one go would keep every other client waiting.

#include "App/X11/BusyLoops.hpp"
#include "App/X11/ProcessorUse.hpp"
#include "App/X11/ProgramOnX11Session.hpp"
#include "App/X11/ServerKeyTimeline.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "Support/Unicode.hpp"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using Toolkit = test::ProgramOnX11Session::Toolkit;
using Clock = std::chrono::steady_clock;

const std::vector<KeySym> kGhbdtn{XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space};

// So many characters that no key has, each different, that the keycodes to lend run out many times over.
std::string cjk(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        unicode::appendUtf8(text, static_cast<char32_t>(0x4e00 + i));
    }
    return text;
}

const std::string kAccentedLetters = "àáâãäåæçèéêëìíîïðñòóôõöøùú";

class BorrowedKeys : public test::ProgramOnX11Session,
                     public ::testing::WithParamInterface<std::tuple<Toolkit, bool>> {};

// With the US layout alone no key types a Russian letter: each goes out on a keycode lent to it for the moment. A
// word typed with a pause after it comes out whole, and the statistics count exactly the words that did: on a busy
// machine the application reads the key long after it was sent, and a keycode given back meanwhile typed nothing
// there. Beside a busy loop on each core a correction may come too late and leave the word as typed, never garbled.
TEST_P(BorrowedKeys, EveryWordComesOutWholeAndOnlyWholeWordsAreCounted) {
    const auto [toolkit, busyMachine] = GetParam();
    constexpr int kRounds = 20;
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(setLayouts("us"));
    ASSERT_NO_FATAL_FAILURE(startField(toolkit));
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("switchInputSourceAfterAutoCorrection": false)"));
    std::optional<test::BusyLoops> busy;
    if (busyMachine) {
        busy.emplace();
    }
    std::string text;
    int corrected = 0;
    int leftAsTyped = 0;
    for (int round = 0; round < kRounds; ++round) {
        typeAsAPerson(kGhbdtn, 100ms, 60ms);
        const std::string before = text;
        text = fieldTextBecoming(before + "привет ", 5s);
        if (text == before + "привет ") {
            ++corrected;
        } else if (text == before + "ghbdtn ") {
            ++leftAsTyped;
        } else {
            ADD_FAILURE() << "round " << round << " gave \"" << text.substr(std::min(before.size(), text.size()))
                          << "\"";
        }
        std::this_thread::sleep_for(300ms);
    }
    busy.reset();
    std::printf("%s%s: \"ghbdtn \" came out \"привет \" %d of %d times, left as typed %d\n", toolkitName(toolkit),
                busyMachine ? " beside a busy loop on each core" : "", corrected, kRounds, leftAsTyped);
    if (!busyMachine) {
        EXPECT_EQ(corrected, kRounds);
    }
    stopProgram();
    const auto statistics = nlohmann::json::parse(storedStatistics(), nullptr, false);
    EXPECT_EQ(statistics.value("automaticCorrections", -1), corrected) << statistics;
}

INSTANTIATE_TEST_SUITE_P(UsLayoutAlone, BorrowedKeys,
                         ::testing::Combine(::testing::Values(Toolkit::qt, Toolkit::tk, Toolkit::gtk),
                                            ::testing::Values(false, true)),
                         [](const ::testing::TestParamInfo<std::tuple<Toolkit, bool>>& info) {
                             return std::string(test::ProgramOnX11Session::toolkitName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "OnABusyMachine" : "");
                         });

struct SelectionCase {
    const char* name;
    Toolkit toolkit;
    std::string selected;
    // What the field holds once the fix is done; the selection itself when nothing may be typed.
    std::string fixed;

    friend void PrintTo(const SelectionCase& example, std::ostream* stream) { *stream << example.name; }
};

class SelectionTypedWhole : public test::ProgramOnX11Session, public ::testing::WithParamInterface<SelectionCase> {};

// The whole field selected and fixed: every character of the conversion comes out right, or none is typed and the
// selection stays as it was. A line break or a tab typed on its key would be Return or Tab, which in a Tk entry fire
// its action and move the focus, selecting the whole field for the letters that follow.
TEST_P(SelectionTypedWhole, EveryCharacterComesOutRightOrNoneIsTyped) {
    const SelectionCase& example = GetParam();
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(example.toolkit, example.selected));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeHeldChord({XK_Shift_R}, XK_Home, 0ms);

    // Fix selection: Shift-Option-Space, which is Shift+Alt+Space on X.
    typeHeldChord({XK_Shift_R, XK_Alt_L}, XK_space, 0ms);

    if (example.fixed == example.selected) {
        // Long enough for the keys of a fix to have come, had it been made: every change is one the field says.
        std::this_thread::sleep_for(3s);
        EXPECT_EQ(fieldTextBecoming(example.fixed, 100ms), example.fixed);
        return;
    }
    EXPECT_EQ(fieldTextBecoming(example.fixed, 20s), example.fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SelectionTypedWhole,
    ::testing::Values(
        SelectionCase{"GtkLineBreakAndTab", Toolkit::gtk, "ghbdtn\nvbh\tntrcn", "ghbdtn\nvbh\tntrcn"},
        SelectionCase{"QtCjk", Toolkit::accessibleQt, "ghbdtn" + cjk(160), "привет" + cjk(160)},
        SelectionCase{"GtkCjk", Toolkit::gtk, "ghbdtn" + cjk(160), "привет" + cjk(160)},
        SelectionCase{"QtAccented", Toolkit::accessibleQt, "ghbdtn " + kAccentedLetters,
                      "привет " + kAccentedLetters},
        SelectionCase{"GtkAccented", Toolkit::gtk, "ghbdtn " + kAccentedLetters, "привет " + kAccentedLetters},
        // A Tk entry does not say what it has selected, so its selection is never typed over.
        SelectionCase{"TkLineBreakAndTab", Toolkit::tk, "ghbdtn\nvbh\tntrcn", "ghbdtn\nvbh\tntrcn"},
        SelectionCase{"TkCjk", Toolkit::tk, "ghbdtn" + cjk(160), "ghbdtn" + cjk(160)}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// Another client asking the X server one thing after another, as applications do all the time: how long it waits for
// an answer is how long the server keeps it waiting.
class RoundTripProbe {
public:
    explicit RoundTripProbe(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
        if (display_ == nullptr) {
            throw std::runtime_error("cannot open " + displayName);
        }
        thread_ = std::thread([this] {
            while (!stop_) {
                const auto asked = Clock::now();
                Window focus = None;
                int revertTo = 0;
                XGetInputFocus(display_, &focus, &revertTo);
                const auto waited = Clock::now() - asked;
                const std::lock_guard lock(mutex_);
                longest_ = std::max(longest_, waited);
            }
        });
    }
    ~RoundTripProbe() {
        stop_ = true;
        thread_.join();
        XCloseDisplay(display_);
    }
    RoundTripProbe(const RoundTripProbe&) = delete;
    RoundTripProbe& operator=(const RoundTripProbe&) = delete;

    // The longest wait since the last call.
    std::chrono::milliseconds longestSince() {
        const std::lock_guard lock(mutex_);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::exchange(longest_, Clock::duration::zero()));
    }

private:
    Display* display_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    Clock::duration longest_{};
    std::thread thread_;
};

class LongSelection : public test::ProgramOnX11Session {};

// 30,000 characters typed over the selection go out in parts, each while the server serves nobody else, and other
// clients are served between them: typed in one go they kept every other client waiting for as long as the keys took
// to go out, seconds. On a machine not otherwise busy no client waits more than a tenth of a second longer for the
// server than it does while the program types nothing; on a busy one the server itself loses the processor while it
// works through a part, and only the parts show.
TEST_F(LongSelection, KeepsNoOtherClientWaitingLong) {
    constexpr std::size_t kCharacters = 30000;
    std::string selected;
    while (selected.size() < kCharacters) {
        selected += "ghbdtn vbh ";
    }
    selected.resize(kCharacters);
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(Toolkit::accessibleQt, selected));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    typeHeldChord({XK_Shift_R}, XK_Home, 0ms);
    test::ServerKeyTimeline timeline(displayName());
    const int programsKeyboard = test::deviceNamed(display(), "Virtual core XTEST keyboard");
    RoundTripProbe probe(displayName());
    std::this_thread::sleep_for(5s);
    const std::chrono::milliseconds withoutTheFix = probe.longestSince();

    const test::ProcessorUse use;
    const auto fixed = Clock::now();
    // Fix selection: Shift-Option-Space, which is Shift+Alt+Space on X.
    typeHeldChord({XK_Shift_R, XK_Alt_L}, XK_space, 0ms);
    std::size_t typed = 0;
    while (typed < kCharacters && Clock::now() < fixed + 90s) {
        std::this_thread::sleep_for(100ms);
        for (const test::ServerKeyTimeline::Key& key : timeline.keysSoFar()) {
            typed += key.device == programsKeyboard && key.press ? 1 : 0;
        }
    }
    const auto typing = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - fixed);
    const std::chrono::milliseconds duringTheFix = probe.longestSince();
    const double processorUse = use.fraction().value_or(1);

    std::printf(
        "%zu characters typed over the selection in %.1f s with the processors %.0f%% in use; another "
        "client's longest wait for the server: %lld ms during the fix, %lld ms in the 5 s before it\n",
        typed, std::chrono::duration<double>(typing).count(), processorUse * 100,
        static_cast<long long>(duringTheFix.count()), static_cast<long long>(withoutTheFix.count()));
    EXPECT_EQ(typed, kCharacters);
    EXPECT_LT(duringTheFix * 10, typing) << "the keys went out in one go";
    if (processorUse < test::ProcessorUse::kBusy) {
        EXPECT_LE(duringTheFix, withoutTheFix + 100ms);
    }
}

}  // namespace
}  // namespace orv

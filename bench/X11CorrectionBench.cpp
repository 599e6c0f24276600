#include "Platform/X11/X11EventTap.hpp"
#include "Platform/X11/X11KeyPoster.hpp"
#include "Platform/X11/X11ProgramSide.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "Platform/X11/XvfbServer.hpp"

#include <benchmark/benchmark.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orv;

constexpr std::uint16_t kSpace = 49;
constexpr std::uint16_t kBackspace = 51;

// The program corrects "ghbdtn " when the user presses Space, as the replacer does by keys: seven
// Backspaces, then the replacement one character at a time, gathered into one run.
struct CorrectingProgram : test::X11ProgramSide {
    explicit CorrectingProgram(const std::string& displayName)
        : X11ProgramSide(displayName),
          tap(*connection, *inputs, *keyCodes),
          // It types the replacement, so no paste waits for the clipboard.
          poster(*connection, *inputs, *keyCodes, *newKeymaps, scheduler,
                 [](std::function<void()>) { return Subscription(); }) {
        tap.create([this](const TapEvent& event) {
            if (event.type() == TapEventType::keyDown && event.keyCode() == kSpace &&
                event.sourceUserData() != kOwnEventTag) {
                correct();
            }
            return false;
        });
    }

    void press(std::vector<PostedKeyEvent>& run, std::uint16_t keyCode, std::u16string text = {}) {
        auto down = poster.makeKeyEvent(keyCode, true);
        down->text = std::move(text);
        down->sourceUserData = kOwnEventTag;
        run.push_back(std::move(*down));
        auto up = poster.makeKeyEvent(keyCode, false);
        up->sourceUserData = kOwnEventTag;
        run.push_back(std::move(*up));
    }

    void correct() {
        std::vector<PostedKeyEvent> run;
        for (int i = 0; i < 7; ++i) {
            press(run, kBackspace);
        }
        for (const char16_t character : std::u16string(u"привет ")) {
            press(run, 0, std::u16string(1, character));
        }
        poster.post(run, [](bool) {});
    }

    X11EventTap tap;
    X11KeyPoster poster;
};

// Where the user's keys come from: a keyboard on a master of its own, or one behind the core keyboard, as a person's
// is, whose keys and the program's posted ones have the server report a new keyboard at each switch.
enum class UsersKeyboard { ofItsOwnMaster, behindTheCoreKeyboard };

// The user types "ghbdtn" and Space; timed from the Space key's press, as the program reads it, to the server having
// taken the last key of the correction: the program's own time, Xvfb's handling of the keys included.
void correctionAfterTheBoundaryPress(benchmark::State& state, unsigned group, UsersKeyboard keyboard) {
    std::string whyNot;
    auto xvfb = test::XvfbServer::start(whyNot);
    if (!xvfb) {
        state.SkipWithError(("no private X server: " + whyNot).c_str());
        return;
    }
    CorrectingProgram program(xvfb->displayName());
    test::X11TestClient application(xvfb->displayName());
    application.lockGroup(group);
    application.openFocusedWindow();
    test::X11TestClient user(xvfb->displayName());
    if (keyboard == UsersKeyboard::ofItsOwnMaster) {
        user.useOwnKeyboard(application.window());
    } else {
        user.useTheServersKeyboard();
    }
    const unsigned space = program.x(kSpace);
    std::vector<unsigned> word;
    for (const KeySym letter : {XK_g, XK_h, XK_b, XK_d, XK_t, XK_n}) {
        word.push_back(XKeysymToKeycode(program.connection->display(), letter));
    }
    bool everyCorrectionInTime = true;
    for (auto _ : state) {
        for (const unsigned key : word) {
            user.fakeKey(key, true);
            user.fakeKey(key, false);
        }
        user.sync();
        program.dispatch();
        user.fakeKey(space, true);
        user.sync();
        XSync(program.connection->display(), False);

        const auto start = std::chrono::steady_clock::now();
        program.connection->dispatchPending();
        XSync(program.connection->display(), False);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        everyCorrectionInTime = everyCorrectionInTime && application.typedText().ends_with(U"привет ");

        user.fakeKey(space, false);
        user.sync();
        program.runScheduled(1);
        program.dispatch();
    }
    if (!everyCorrectionInTime) {
        state.SkipWithError("a correction had not reached the application when the time was taken");
        return;
    }
    state.SetLabel(std::string(group == 0 ? "Cyrillic on the other group's keys, latched"
                                          : "Cyrillic on the locked group's keys") +
                   (keyboard == UsersKeyboard::ofItsOwnMaster ? "; the user's keyboard on a master of its own"
                                                              : "; the user's keyboard behind the core keyboard"));
}
BENCHMARK_CAPTURE(correctionAfterTheBoundaryPress, usGroupLocked, 0U, UsersKeyboard::ofItsOwnMaster)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(correctionAfterTheBoundaryPress, russianGroupLocked, 1U, UsersKeyboard::ofItsOwnMaster)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(correctionAfterTheBoundaryPress, usGroupLockedPersonsKeyboard, 0U,
                  UsersKeyboard::behindTheCoreKeyboard)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

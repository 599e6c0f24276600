#include "Platform/X11/X11EventTap.hpp"
#include "Platform/X11/X11KeyPoster.hpp"
#include "Platform/X11/X11ProgramSide.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "Platform/X11/XvfbServer.hpp"

#include <benchmark/benchmark.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace orv;

constexpr std::uint16_t kSpace = 49;
constexpr std::uint16_t kBackspace = 51;

// The program corrects "ghbdtn " when the user presses Space, as the replacer does by keys: seven
// Backspaces, then the replacement one character at a time.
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

    void press(std::uint16_t keyCode, std::u16string text = {}) {
        auto down = poster.makeKeyEvent(keyCode, true);
        down->text = std::move(text);
        down->sourceUserData = kOwnEventTag;
        poster.post(*down);
        auto up = poster.makeKeyEvent(keyCode, false);
        up->sourceUserData = kOwnEventTag;
        poster.post(*up);
    }

    void correct() {
        for (int i = 0; i < 7; ++i) {
            press(kBackspace);
        }
        for (const char16_t character : std::u16string(u"привет ")) {
            press(0, std::u16string(1, character));
        }
    }

    X11EventTap tap;
    X11KeyPoster poster;
};

// From the Space key's release, as the program reads it, to the server having taken the last key of the
// correction: the program's own time, Xvfb's handling of the keys included.
void correctionAfterTheBoundaryRelease(benchmark::State& state, unsigned group) {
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
    user.useOwnKeyboard(application.window());
    const unsigned space = program.x(kSpace);
    for (auto _ : state) {
        user.fakeKey(space, true);
        user.sync();
        program.dispatch();
        user.fakeKey(space, false);
        user.sync();
        XSync(program.connection->display(), False);

        const auto start = std::chrono::steady_clock::now();
        program.connection->dispatchPending();
        XSync(program.connection->display(), False);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        program.runScheduled(1);
        program.dispatch();
        application.typedText();
    }
    state.SetLabel(group == 0 ? "Cyrillic on borrowed keycodes" : "Cyrillic on the locked group's keys");
}
BENCHMARK_CAPTURE(correctionAfterTheBoundaryRelease, usGroupLocked, 0U)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(correctionAfterTheBoundaryRelease, russianGroupLocked, 1U)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

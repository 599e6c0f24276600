// A person typing on a desktop (a window manager, the accessibility bus) into fields of several toolkits: a
// sentence in one go, the program's corrections going in while the next keys are already coming, and words
// with a pause after each, whose corrections are timed.

#include "App/X11/ProgramOnX11Session.hpp"
#include "App/X11/ServerKeyTimeline.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using Toolkit = test::ProgramOnX11Session::Toolkit;
using Clock = std::chrono::steady_clock;
using test::ServerKeyTimeline;

// The keys of text made of the characters of the US layout's unshifted keys.
std::vector<KeySym> usKeys(const std::string& text) {
    std::vector<KeySym> keys;
    for (const char character : text) {
        switch (character) {
            case ' ': keys.push_back(XK_space); break;
            case '.': keys.push_back(XK_period); break;
            case ',': keys.push_back(XK_comma); break;
            case ';': keys.push_back(XK_semicolon); break;
            case '[': keys.push_back(XK_bracketleft); break;
            case ']': keys.push_back(XK_bracketright); break;
            case '\'': keys.push_back(XK_apostrophe); break;
            default: keys.push_back(static_cast<KeySym>(character)); break;
        }
    }
    return keys;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> found;
    for (std::string word; stream >> word;) {
        found.push_back(word);
    }
    return found;
}

struct Sentence {
    // As the keys type it on the US layout, and as it was meant.
    std::string typed;
    std::string meant;
};

// English with Russian words typed on the US layout.
const Sentence kSentence{
    "so my lheu has a new ntktajy and a rjvgm.nth to say ghbdtn to the vbh ",
    "so my друг has a new телефон and a компьютер to say привет to the мир ",
};

using PersonsKeyboard = test::ProgramOnX11Session::PersonsKeyboard;

struct Typist {
    Toolkit toolkit;
    std::chrono::milliseconds keyInterval;
    PersonsKeyboard keyboard = PersonsKeyboard::ofTheCoreMaster;
};

std::string typistName(const Typist& typist) {
    return std::string(test::ProgramOnX11Session::toolkitName(typist.toolkit)) + "At" +
           std::to_string(typist.keyInterval.count()) + "MillisecondsAKey" +
           (typist.keyboard == PersonsKeyboard::ofItsOwnMaster       ? "OnASecondKeyboard"
            : typist.keyboard == PersonsKeyboard::anotherXTestClient ? "ThroughXTest"
                                                                     : "");
}

void PrintTo(const Typist& typist, std::ostream* stream) {
    *stream << typistName(typist);
}

class ContinuousTyping : public test::ProgramOnX11Session, public ::testing::WithParamInterface<Typist> {};

// Every key the person typed shows once and in its place, and every word is either corrected or, where the
// person's next key came before the correction could, left as typed: never a mix of the two.
TEST_P(ContinuousTyping, EveryWordIsCorrectedOrLeftWholeAndNoKeyIsLostOrMoved) {
    typeOn(GetParam().keyboard);
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(GetParam().toolkit));
    // The layout stays, so that every Russian word is typed in the wrong one.
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("switchInputSourceAfterAutoCorrection": false)"));
    // The first correction after the start reads the keyboard map; the sentence comes after it.
    const std::string first = "привет ";
    typeAsAPerson(usKeys("ghbdtn "), 100ms, 50ms);
    ASSERT_EQ(fieldTextBecoming(first, 5s), first);

    // Each key held for half its time, as a quick typist's are.
    typeAsAPerson(usKeys(kSentence.typed), GetParam().keyInterval, GetParam().keyInterval / 2);

    const std::string finalText = fieldTextBecoming(first + kSentence.meant, 5s);
    ASSERT_TRUE(finalText.starts_with(first) && finalText.ends_with(" ")) << finalText;
    const std::vector<std::string> typed = words(kSentence.typed);
    const std::vector<std::string> meant = words(kSentence.meant);
    const std::vector<std::string> found = words(finalText.substr(first.size()));
    ASSERT_EQ(found.size(), meant.size()) << finalText;
    int corrections = 0;
    int correctionsDue = 0;
    for (std::size_t i = 0; i < meant.size(); ++i) {
        EXPECT_TRUE(found[i] == meant[i] || found[i] == typed[i]) << "word " << i << " in: " << finalText;
        correctionsDue += typed[i] != meant[i] ? 1 : 0;
        corrections += typed[i] != meant[i] && found[i] == meant[i] ? 1 : 0;
    }
    // How often a word was left as typed, for whoever runs this on a busy machine.
    std::printf("corrected %d of %d words\n", corrections, correctionsDue);
}

// A second keyboard has a master of its own, which the program does not post through.
INSTANTIATE_TEST_SUITE_P(Typists, ContinuousTyping,
                         ::testing::Values(Typist{Toolkit::qt, 35ms}, Typist{Toolkit::tk, 35ms},
                                           Typist{Toolkit::gtk, 35ms}, Typist{Toolkit::qt, 10ms},
                                           Typist{Toolkit::tk, 10ms}, Typist{Toolkit::gtk, 10ms},
                                           Typist{Toolkit::tk, 10ms, PersonsKeyboard::ofItsOwnMaster},
                                           Typist{Toolkit::gtk, 10ms, PersonsKeyboard::ofItsOwnMaster},
                                           Typist{Toolkit::qt, 35ms, PersonsKeyboard::anotherXTestClient},
                                           Typist{Toolkit::tk, 35ms, PersonsKeyboard::anotherXTestClient},
                                           Typist{Toolkit::gtk, 35ms, PersonsKeyboard::anotherXTestClient}),
                         [](const ::testing::TestParamInfo<Typist>& info) { return typistName(info.param); });

class CorrectionLatency : public test::ProgramOnX11Session, public ::testing::WithParamInterface<Toolkit> {};

// A word typed with a pause after it is always corrected. Prints how long the field took to show it from the press
// of the Space that ended it, which a person holds down for a good part of that time, and how much of that time
// passed before the X server had handled the last key the program posted: the rest is the application's.
TEST_P(CorrectionLatency, EveryWordTypedWithAPauseIsCorrected) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(GetParam()));
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("switchInputSourceAfterAutoCorrection": false)"));
    constexpr auto kHeld = 80ms;
    constexpr int kWords = 15;
    ServerKeyTimeline timeline(displayName());
    const int personsKeyboard = test::deviceNamed(display(), "Xvfb keyboard");
    const unsigned spaceKey = XKeysymToKeycode(display(), XK_space);
    std::vector<double> fromPress;
    std::vector<unsigned long> programsKeysDone;
    int shownWhileHeld = 0;
    std::string expected;
    for (int i = 0; i < kWords; ++i) {
        typeAsAPerson(usKeys("ghbdtn"), 35ms, 17500us);
        const auto pressed = Clock::now();
        keyAsAPerson(XK_space, true);
        expected += "привет ";
        const bool whileHeld = fieldTextBecoming(expected, kHeld) == expected;
        auto shown = Clock::now();
        std::this_thread::sleep_until(pressed + kHeld);
        keyAsAPerson(XK_space, false);
        if (!whileHeld) {
            ASSERT_EQ(fieldTextBecoming(expected, 5s), expected);
            shown = Clock::now();
        }
        const auto keysDone =
            ServerKeyTimeline::othersKeysDoneAfterPress(timeline.keysSoFar(), personsKeyboard, spaceKey);
        // The first correction after the start reads the keyboard map.
        if (i > 0) {
            fromPress.push_back(std::chrono::duration<double, std::milli>(shown - pressed).count());
            shownWhileHeld += whileHeld ? 1 : 0;
            ASSERT_TRUE(keysDone.has_value()) << "the program posted no key after the Space";
            programsKeysDone.push_back(*keysDone);
        }
        std::this_thread::sleep_for(300ms);
    }
    std::ranges::sort(fromPress);
    std::ranges::sort(programsKeysDone);
    std::printf("%s: Space to corrected field, median of %zu: %.1f ms from the press; %d shown while it was down; "
                "the program's keys all handled by the server %lu ms after the press (median, server time)\n",
                test::ProgramOnX11Session::toolkitName(GetParam()), fromPress.size(), fromPress[fromPress.size() / 2],
                shownWhileHeld, programsKeysDone[programsKeysDone.size() / 2]);
}

INSTANTIATE_TEST_SUITE_P(Fields, CorrectionLatency, ::testing::Values(Toolkit::qt, Toolkit::tk, Toolkit::gtk),
                         [](const ::testing::TestParamInfo<Toolkit>& info) {
                             return std::string(test::ProgramOnX11Session::toolkitName(info.param));
                         });

}  // namespace
}  // namespace orv

// A person typing on a desktop (a window manager, the accessibility bus) into fields of several toolkits: a
// sentence in one go, the program's corrections going in while the next keys are already coming, and words
// with a pause after each, whose corrections are timed.

#include "App/X11/ProgramOnX11Session.hpp"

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

struct Typist {
    Toolkit toolkit;
    std::chrono::milliseconds keyInterval;
};

void PrintTo(const Typist& typist, std::ostream* stream) {
    *stream << test::ProgramOnX11Session::toolkitName(typist.toolkit) << " at " << typist.keyInterval.count() << " ms a key";
}

class ContinuousTyping : public test::ProgramOnX11Session, public ::testing::WithParamInterface<Typist> {};

// Every key the person typed shows once and in its place, and every word is either corrected or, where the
// person's next key came before the correction could, left as typed: never a mix of the two.
TEST_P(ContinuousTyping, EveryWordIsCorrectedOrLeftWholeAndNoKeyIsLostOrMoved) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(GetParam().toolkit));
    // The layout stays, so that every Russian word is typed in the wrong one.
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("switchInputSourceAfterAutoCorrection": false)"));
    // The first correction after the start reads the keyboard map; the sentence comes after it.
    const std::string first = "привет ";
    typeOnAnotherKeyboard(usKeys("ghbdtn "), 100ms, 50ms);
    ASSERT_EQ(fieldTextBecoming(first, 5s), first);

    // Each key held for half its time, as a quick typist's are.
    typeOnAnotherKeyboard(usKeys(kSentence.typed), GetParam().keyInterval, GetParam().keyInterval / 2);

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

INSTANTIATE_TEST_SUITE_P(Typists, ContinuousTyping,
                         ::testing::Values(Typist{Toolkit::qt, 35ms}, Typist{Toolkit::tk, 35ms},
                                           Typist{Toolkit::gtk, 35ms}, Typist{Toolkit::qt, 10ms},
                                           Typist{Toolkit::tk, 10ms}, Typist{Toolkit::gtk, 10ms}),
                         [](const ::testing::TestParamInfo<Typist>& info) {
                             return std::string(test::ProgramOnX11Session::toolkitName(info.param.toolkit)) + "At" +
                                    std::to_string(info.param.keyInterval.count()) + "MillisecondsAKey";
                         });

using CorrectionLatency = test::ProgramOnX11Session;

// A word typed with a pause after it is always corrected. Prints how long the field took to show it, from the
// press of the Space that ended it and from its release, which the program waits for.
TEST_F(CorrectionLatency, EveryWordTypedWithAPauseIsCorrected) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(Toolkit::gtk));
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("switchInputSourceAfterAutoCorrection": false)"));
    constexpr auto kHeld = 17500us;
    constexpr int kWords = 15;
    std::vector<double> fromPress;
    std::vector<double> fromRelease;
    std::string expected;
    for (int i = 0; i < kWords; ++i) {
        typeOnAnotherKeyboard(usKeys("ghbdtn"), 35ms, kHeld);
        const auto pressed = Clock::now();
        keyOnAnotherKeyboard(XK_space, true);
        std::this_thread::sleep_for(kHeld);
        const auto released = Clock::now();
        keyOnAnotherKeyboard(XK_space, false);
        expected += "привет ";
        ASSERT_EQ(fieldTextBecoming(expected, 5s), expected);
        const auto shown = Clock::now();
        if (i > 0) {
            // The first correction after the start reads the keyboard map.
            fromPress.push_back(std::chrono::duration<double, std::milli>(shown - pressed).count());
            fromRelease.push_back(std::chrono::duration<double, std::milli>(shown - released).count());
        }
        std::this_thread::sleep_for(300ms);
    }
    std::ranges::sort(fromPress);
    std::ranges::sort(fromRelease);
    std::printf("Space to corrected field, median of %zu: %.1f ms from the press, %.1f ms from the release\n",
                fromPress.size(), fromPress[fromPress.size() / 2], fromRelease[fromRelease.size() / 2]);
}

}  // namespace
}  // namespace orv

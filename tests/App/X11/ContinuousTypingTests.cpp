// A person typing on a desktop (a window manager, the accessibility bus) into fields of several toolkits: a
// sentence in one go, the program's corrections going in while the next keys are already coming, and words
// with a pause after each, whose corrections are timed.

#include "App/X11/BusyLoops.hpp"
#include "App/X11/ProcessorUse.hpp"
#include "App/X11/ProgramOnX11Session.hpp"
#include "App/X11/ServerKeyTimeline.hpp"
#include "Detection/LayoutConverter.hpp"
#include "Platform/X11/X11TestClient.hpp"

#include <X11/keysym.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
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
using test::BusyLoops;
using test::ProcessorUse;
using test::ServerKeyTimeline;

// Of the ten Russian words, the first word's and the sentence's nine, typed with every core busy: most of them.
constexpr int kLeastCorrectedWhenBusy = 6;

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

// English with Russian words typed on the US layout, some between two English words.
const Sentence kSentence{
    "so my lheu has a new ntktajy and a rjvgm.nth to say ghbdtn to the vbh "
    "move our dcnhtxf with the rkbtyn because the ljujdjh needs his gjlgbcm ",
    "so my друг has a new телефон and a компьютер to say привет to the мир "
    "move our встреча with the клиент because the договор needs his подпись ",
};

using PersonsKeyboard = test::ProgramOnX11Session::PersonsKeyboard;

struct Typist {
    Toolkit toolkit;
    PersonsKeyboard keyboard;
    // From one key's press to the next's, and how long each is held down.
    std::chrono::milliseconds interval;
    std::chrono::microseconds held;
};

std::string typistName(const Typist& typist) {
    const char* keyboard = typist.keyboard == PersonsKeyboard::ofItsOwnMaster       ? "ASecondKeyboard"
                           : typist.keyboard == PersonsKeyboard::anotherXTestClient ? "AnotherXTestClient"
                                                                                    : "TheServersKeyboard";
    return std::string(test::ProgramOnX11Session::toolkitName(typist.toolkit)) + "From" + keyboard + "Every" +
           std::to_string(typist.interval.count()) + "MsHolding" + std::to_string(typist.held.count()) + "us";
}

void PrintTo(const Typist& typist, std::ostream* stream) {
    *stream << typistName(typist);
}

// What became of the sentence's words in the field.
struct Outcome {
    int corrected = 0;
    int leftAsTyped = 0;
    // English words whose keys typed them in the Russian layout, which a correction before them had switched to, and
    // whose own correction was left out.
    int leftInTheLayoutSwitchedTo = 0;
    // The words that are none of these: a word with letters of both layouts (a switch inside it, or a key the
    // program read in another layout than the application did), or keys lost, doubled or moved.
    std::vector<std::string> garbled;
    std::string text;
    // Of the machine's processors, while the sentence was typed.
    std::optional<double> processorUse;
};

// With every core busy the program may get the processor only after the person's next key: its correction, meant for
// the text before that key, is then left out and the word stays as its keys typed it, and so does the layout. Never
// half of each: no key is lost, doubled or moved, and no word comes out in two layouts. Most words are still
// corrected.
void expectWhatABusyMachineGives(const Outcome& outcome) {
    EXPECT_TRUE(outcome.garbled.empty()) << outcome.text;
    EXPECT_GE(outcome.corrected, kLeastCorrectedWhenBusy) << outcome.text;
}

// The program with the field of the typist's toolkit, and the sentence typed into it as a person types it.
class ContinuousTyping : public test::ProgramOnX11Session, public ::testing::WithParamInterface<Typist> {
protected:
    Outcome typeTheSentence() {
        typeOn(GetParam().keyboard);
        Outcome outcome;
        outcome.garbled.emplace_back("(nothing typed)");
        startDesktop();
        startField(GetParam().toolkit);
        // After each correction the layout switches to the word's, as it does for a user: the English word that
        // follows a Russian one is typed in the Russian layout, and corrected in its turn.
        startProgram();
        if (HasFatalFailure()) {
            return outcome;
        }
        // The first correction after the start reads the keyboard map; the sentence comes after it. The first word
        // counts with the sentence's: on a busy machine it too may be left as typed, never garbled.
        const Sentence first{"ghbdtn ", "привет "};
        const ProcessorUse use;
        typeAsAPerson(usKeys(first.typed), 100ms, 50ms);
        if (const std::string firstText = fieldTextBecoming(first.meant, 5s);
            firstText != first.meant && firstText != first.typed) {
            ADD_FAILURE() << "the first word came out garbled: \"" << firstText << "\"";
            return outcome;
        }
        // The sentence starts in English, as the person means it to.
        groupBecomes(test::kRussianGroup, 1s);
        lockGroup(test::kEnglishGroup);
        typeAsAPerson(usKeys(kSentence.typed), GetParam().interval, GetParam().held);
        outcome.processorUse = use.fraction();

        const std::string finalText = fieldTextBecoming(first.meant + kSentence.meant, 5s);
        outcome.text = finalText;
        const std::vector<std::string> typed = words(first.typed + kSentence.typed);
        const std::vector<std::string> meant = words(first.meant + kSentence.meant);
        const std::vector<std::string> found = words(finalText);
        if (!finalText.ends_with(" ") || found.size() != meant.size()) {
            return outcome;
        }
        outcome.garbled.clear();
        // Whether a correction has switched the layout to Russian by this word. The sentence starts in English; a
        // switch may wait for the end of a word already begun, so the word after a correction may still come out in
        // the layout before it.
        bool russianLayout = false;
        bool russianUntilThisWordEnds = false;
        for (std::size_t i = 0; i < meant.size(); ++i) {
            bool corrected = false;
            if (found[i] == meant[i]) {
                corrected = typed[i] != meant[i];
                outcome.corrected += corrected ? 1 : 0;
            } else if (found[i] == typed[i]) {
                ++outcome.leftAsTyped;
            } else if (typed[i] == meant[i] && (russianLayout || russianUntilThisWordEnds) &&
                       found[i] == LayoutConverter::convert(typed[i], LayoutDirection::enToRu)) {
                ++outcome.leftInTheLayoutSwitchedTo;
            } else {
                outcome.garbled.push_back(found[i]);
            }
            const bool first = i == 0;
            russianUntilThisWordEnds = !first && corrected && russianLayout;
            if (first) {
                russianLayout = false;
            } else if (corrected) {
                russianLayout = static_cast<unsigned char>(meant[i].front()) >= 0x80;
            }
        }
        std::printf(
            "%s: corrected %d, left as typed %d, English left in the Russian layout %d, garbled %zu, "
            "processors %.0f%% in use: %s\n",
            typistName(GetParam()).c_str(), outcome.corrected, outcome.leftAsTyped, outcome.leftInTheLayoutSwitchedTo,
            outcome.garbled.size(), outcome.processorUse.value_or(-1) * 100, finalText.c_str());
        return outcome;
    }
};

// On a machine doing nothing else the program has the time to correct each word before the next key comes: every
// word is corrected, and every key the person typed shows once and in its place. On a machine that turns out to be
// busy, what is required of a busy one.
TEST_P(ContinuousTyping, EveryWordIsCorrectedAndNoKeyIsLostOrMoved) {
    const Outcome outcome = typeTheSentence();
    ASSERT_FALSE(HasFatalFailure());
    if (outcome.processorUse.value_or(0) >= ProcessorUse::kBusy) {
        expectWhatABusyMachineGives(outcome);
        return;
    }
    EXPECT_EQ(outcome.text, "привет " + kSentence.meant);
}

// From the server's keyboard, a second keyboard with a master of its own (which the program does not post through),
// and another client typing through XTEST on the very device the program posts through, into each toolkit's field,
// each key held for `held` of each `interval`.
std::vector<Typist> typists(std::chrono::milliseconds interval, std::chrono::microseconds held) {
    std::vector<Typist> all;
    for (const Toolkit toolkit : {Toolkit::qt, Toolkit::tk, Toolkit::gtk}) {
        for (const PersonsKeyboard keyboard :
             {PersonsKeyboard::ofTheCoreMaster, PersonsKeyboard::ofItsOwnMaster, PersonsKeyboard::anotherXTestClient}) {
            // Qt reads the keys of the core keyboard only.
            if (toolkit != Toolkit::qt || keyboard != PersonsKeyboard::ofItsOwnMaster) {
                all.push_back({toolkit, keyboard, interval, held});
            }
        }
    }
    return all;
}

// Each key held for half its time, as a quick typist's are, or for 80 ms by one who types more slowly.
std::vector<Typist> typists() {
    std::vector<Typist> all = typists(35ms, 17500us);
    std::ranges::copy(typists(100ms, 80000us), std::back_inserter(all));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Typists, ContinuousTyping, ::testing::ValuesIn(typists()),
                         [](const ::testing::TestParamInfo<Typist>& info) { return typistName(info.param); });

class ContinuousTypingOnABusyMachine : public ContinuousTyping {};

// Beside a busy loop on each core.
TEST_P(ContinuousTypingOnABusyMachine, NoWordComesOutInTwoLayoutsNoKeyIsLostOrMovedAndMostWordsAreCorrected) {
    std::optional<BusyLoops> busy;
    busy.emplace();
    const Outcome outcome = typeTheSentence();
    busy.reset();
    ASSERT_FALSE(HasFatalFailure());
    expectWhatABusyMachineGives(outcome);
}

// Every quick typist, and two slower ones.
std::vector<Typist> typistsOnABusyMachine() {
    std::vector<Typist> all = typists(35ms, 17500us);
    all.push_back({Toolkit::qt, PersonsKeyboard::anotherXTestClient, 100ms, 80000us});
    all.push_back({Toolkit::gtk, PersonsKeyboard::ofTheCoreMaster, 100ms, 80000us});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Typists, ContinuousTypingOnABusyMachine, ::testing::ValuesIn(typistsOnABusyMachine()),
                         [](const ::testing::TestParamInfo<Typist>& info) { return typistName(info.param); });

class WordsWithAPauseAfterEach : public ContinuousTyping {};

// Each word typed with a pause after it is corrected, its Space kept: typed through XTEST by another client, its
// Space may still be down on the device the program posts through when the correction goes out.
TEST_P(WordsWithAPauseAfterEach, EveryWordIsCorrectedAndKeepsItsSpace) {
    typeOn(GetParam().keyboard);
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(GetParam().toolkit));
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("switchInputSourceAfterAutoCorrection": false)"));
    std::string expected;
    for (const auto& [typed, meant] : {std::pair{"ghbdtn ", "привет "}, std::pair{"vbh ", "мир "},
                                        std::pair{"hf,jnf ", "работа "}, std::pair{"ntktajy ", "телефон "},
                                        std::pair{"lheu ", "друг "}}) {
        typeAsAPerson(usKeys(typed), GetParam().interval, GetParam().held);
        expected += meant;
        EXPECT_EQ(fieldTextBecoming(expected, 3s), expected);
        std::this_thread::sleep_for(300ms);
    }
}

INSTANTIATE_TEST_SUITE_P(Typists, WordsWithAPauseAfterEach,
                         ::testing::Values(Typist{Toolkit::qt, PersonsKeyboard::anotherXTestClient, 35ms, 17500us},
                                           Typist{Toolkit::tk, PersonsKeyboard::anotherXTestClient, 35ms, 17500us},
                                           Typist{Toolkit::gtk, PersonsKeyboard::anotherXTestClient, 35ms, 17500us},
                                           Typist{Toolkit::qt, PersonsKeyboard::anotherXTestClient, 100ms, 80000us},
                                           Typist{Toolkit::tk, PersonsKeyboard::anotherXTestClient, 100ms, 80000us},
                                           Typist{Toolkit::gtk, PersonsKeyboard::anotherXTestClient, 100ms, 80000us}),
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

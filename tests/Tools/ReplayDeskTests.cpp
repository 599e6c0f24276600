#include "Platform/Sim/SimTime.hpp"
#include "Support/Unicode.hpp"
#include "tools/replay/ReplayDesk.hpp"
#include "tools/replay/ReplayTrace.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace orv::replay {
namespace {

// The replay's desk on simulated time.
struct SimulatedReplay {
    SimTime time;
    ReplayDesk desk{{time.mainQueue(), time.scheduler(), time.clock(), time.monotonicClock(),
                     [this](TimeInterval seconds) { time.advance(seconds); }},
                    Layout::en};

    // Each key is work of its own on the main queue, as keyboard events are, the next one queued when a key
    // has been handled.
    std::string type(const std::string& keys, TimeInterval keyInterval) {
        const std::vector<std::string> characters = unicode::graphemes(keys);
        std::size_t next = 0;
        std::function<void()> pressNext = [&] {
            if (next < characters.size()) {
                desk.press(characters[next++]);
                time.mainQueue().asyncAfter(keyInterval, pressNext);
            }
        };
        time.mainQueue().async(pressNext);
        time.advance(static_cast<double>(characters.size()) * keyInterval + 2);
        return desk.text();
    }
};

TEST(ReplayDesk, TheTraceSaysWhyEachWordWasLeftAndWhatWasCorrected) {
    SimulatedReplay replay;
    std::ostringstream out;
    const ControllerTrace trace(
        replay.desk.controller, replay.desk.settings, [&replay] { return replay.desk.russianSelected(); }, out);

    EXPECT_EQ(replay.type("abc1 hello ghbdtn ", 0.08), "abc1 hello привет ");
    EXPECT_TRUE(replay.desk.russianSelected());
    EXPECT_EQ(out.str(),
              "word \"abc1\": leave (containsDigits)\n"
              "word \"hello\": leave (realWord)\n"
              "word \"ghbdtn\": suggest \"привет\" confidence 0.970\n"
              "outcome replaced\n"
              "corrected \"ghbdtn\" to \"привет\"\n");
}

// Typed at once, a replacement whose turn comes after the next key is dropped, as when a person types on.
TEST(ReplayDesk, AReplacementOvertakenByTheNextKeyLeavesTheFieldAlone) {
    EXPECT_EQ(SimulatedReplay().type("ghbdtn vbh ", 0.08), "привет мир ");
    EXPECT_EQ(SimulatedReplay().type("ghbdtn vbh ", 0), "ghbdtn мир ");
}

}  // namespace
}  // namespace orv::replay

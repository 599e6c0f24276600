#include "Engine/OrchestratorFixture.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimAppContextRules.hpp"
#include "Platform/Sim/SimInputSourceSwitching.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Support/Unicode.hpp"
#include "tools/replay/ReplayTextOutput.hpp"
#include "tools/replay/ReplayTyping.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv::replay {
namespace {

// Keys from the keyboard through the engine of a first run and the program's text output into the field of a
// simulated application, on simulated time.
struct TypingDesk {
    explicit TypingDesk(const std::string& bundleID) {
        desktop.applications.activate(bundleID).focusedField.emplace();
        orchestrator.delegate = &delegate;
    }

    // Each key is work of its own on the main queue, as keyboard events are, the next one queued when a key
    // has been handled.
    std::string type(const std::string& keys, TimeInterval keyInterval) {
        const std::vector<std::string> characters = unicode::graphemes(keys);
        std::size_t next = 0;
        std::function<void()> pressNext = [&] {
            if (next < characters.size()) {
                pressKey(characters[next++], desktop, output.textReplacer, orchestrator);
                time.mainQueue().asyncAfter(keyInterval, pressNext);
            }
        };
        time.mainQueue().async(pressNext);
        time.advance(static_cast<double>(characters.size()) * keyInterval + 2);
        return desktop.applications.focusedField()->text;
    }

    SimTime time;
    SimDesktop desktop;
    ReplayTextOutput output{desktop, time.mainQueue(), time.scheduler(), time.monotonicClock(),
                            [this](TimeInterval seconds) { time.advance(seconds); }};
    SimAppContextRules appRules{desktop.applications};
    SimInputSourceSwitching inputSources{desktop.keyboard};
    testing::FakeSettings settings;
    InMemoryUserDefaults defaults;
    LearnedCorrectionsStore learned{defaults, LearnedCorrectionsStore::kSharedMaxEntries};
    NegativeCorrectionsStore negative{defaults, NegativeCorrectionsStore::kSharedMaxEntries};
    AppProfilesStore profiles{defaults};
    UserTermsStore terms{defaults, UserTermsStore::kSharedMaxTerms};
    testing::CountingStatistics statistics;
    CorrectionOrchestrator orchestrator{CorrectionOrchestrator::Collaborators{
        appRules, output.replacer, inputSources, settings, learned, negative, profiles, terms, statistics, time.clock(),
        time.scheduler(), time.mainQueue(), time.monotonicClock()}};
    // The engine corrects only with a controller to tell.
    testing::RecordingDelegate delegate{statistics};
};

TEST(ReplayTyping, AReplacementOvertakenByTheNextKeyLeavesTheFieldAlone) {
    struct Case {
        const char* name;
        const char* bundleID;
        TimeInterval keyInterval;
        std::string field;
    };
    const char* editor = "com.example.editor";
    // Its replacements are typed key by key, Backspaces first, unread.
    const char* keyByKey = "com.anthropic.claudefordesktop";
    const Case cases[] = {
        {"written before the next key", editor, 0.08, "привет мир "},
        {"typed before the next key", keyByKey, 0.08, "привет мир "},
        // Only the last word has its turn before another key comes.
        {"written with keys typed at once", editor, 0, "ghbdtn мир "},
        {"typed with keys typed at once", keyByKey, 0, "ghbdtn мир "},
    };
    for (const Case& c : cases) {
        TypingDesk desk(c.bundleID);
        EXPECT_EQ(desk.type("ghbdtn vbh ", c.keyInterval), c.field) << c.name;
    }
}

}  // namespace
}  // namespace orv::replay

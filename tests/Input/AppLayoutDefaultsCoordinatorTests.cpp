#include "Input/AppLayoutDefaultsCoordinator.hpp"

#include "Engine/EngineDoubles.hpp"
#include "Input/AppRulesDesk.hpp"
#include "Input/InputSourceSwitcher.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimInputSources.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using Identifiers = std::set<std::string>;
using Layouts = std::map<std::string, SuggestedLayout>;

constexpr const char* kMail = "com.example.mail";
constexpr const char* kNotes = "com.example.notes";
constexpr const char* kTerminal = "com.apple.Terminal";  // correction is off there by default

struct RecordingStatistics final : CorrectionStatsProviding {
    std::vector<std::string> dismissed;
    std::vector<std::string> accepted;

    void dismissAppLayoutSuggestion(std::string_view bundleID) override { dismissed.emplace_back(bundleID); }
    void snoozeAppLayoutSuggestion(std::string_view) override { ADD_FAILURE() << "snoozing is not the coordinator's"; }
    void markAppLayoutSuggestionAccepted(std::string_view bundleID) override { accepted.emplace_back(bundleID); }
};

struct RecordingDelegate final : AppLayoutDefaultsCoordinator::Delegate {
    int changes = 0;
    void appLayoutDefaultsDidChange(AppLayoutDefaultsCoordinator&) override { ++changes; }
};

// A desktop with some other application in front, the US source selected and the coordinator started.
struct Desk : AppRulesDesk {
    SimInputSources inputSources{desktop.keyboard, time.mainQueue()};
    InputSourceChangeSuppression suppression;
    InputSourceSwitcher switcher{inputSources, time.scheduler(), time.clock(), suppression};
    testing::FakeSettings settings;
    RecordingStatistics statistics;
    InMemoryUserDefaults defaults;
    AppLayoutDefaultsStore layouts{defaults};
    SimApplicationActivations activations{desktop.applications, time.mainQueue()};
    RecordingDelegate delegate;
    std::optional<AppLayoutDefaultsCoordinator> coordinator;

    Desk() {
        desktop.applications.activate("com.example.launcher");
        coordinator.emplace(AppLayoutDefaultsCoordinator::Collaborators{
            .appRules = rules,
            .inputSources = switcher,
            .settings = settings,
            .correctionStats = statistics,
            .layoutDefaults = layouts,
            .activations = activations,
        });
        coordinator->setDelegate(&delegate);
        coordinator->start();
    }

    void storeJson(const std::string& json) {
        defaults.set("appLayoutDefaultsJSON", PropertyListValue(PropertyListValue::Data(json.begin(), json.end())));
    }
    SimInputSource layoutAfterActivating(const std::string& bundleID) {
        desktop.applications.activate(bundleID);
        time.advance(1);
        return desktop.keyboard.inputSource();
    }
};

TEST(AppLayoutDefaultsCoordinator, AnApplicationWithAStoredLayoutGetsItWhenItComesToTheFront) {
    struct Case {
        const char* what;
        std::string activated;
        SimInputSource before;
        SimInputSource after;
        bool enabled = true;
        Identifiers userBlacklist = {};
        Identifiers removedDefaults = {};
    };
    const Case cases[] = {
        {"a Russian default", kMail, SimInputSource::us, SimInputSource::russian},
        {"an English default", kNotes, SimInputSource::russian, SimInputSource::us},
        {"no default", "com.example.other", SimInputSource::russian, SimInputSource::russian},
        {"correction off", kMail, SimInputSource::us, SimInputSource::us, false},
        {"off by default there", kTerminal, SimInputSource::us, SimInputSource::us},
        {"the user turned it back on there",
         kTerminal,
         SimInputSource::us,
         SimInputSource::russian,
         true,
         {},
         {kTerminal}},
        {"the user turned it off there", kMail, SimInputSource::us, SimInputSource::us, true, {kMail}},
    };
    for (const Case& c : cases) {
        Desk desk;
        // An unknown layout costs only its own entry.
        desk.storeJson(R"({"com.apple.Terminal":"russian","com.example.mail":"russian",)"
                       R"("com.example.notes":"english","com.example.other":"german"})");
        desk.settings.enabled = c.enabled;
        desk.userBlacklist = c.userBlacklist;
        desk.removedDefaults = c.removedDefaults;
        desk.desktop.keyboard.selectLayout(c.before);
        desk.time.settle();

        EXPECT_EQ(desk.layoutAfterActivating(c.activated), c.after) << c.what;
    }
}

TEST(AppLayoutDefaultsCoordinator, ActivationsAreHandledOnTheMainQueueWhileTheCoordinatorLives) {
    Desk desk;
    desk.layouts.save({{kMail, SuggestedLayout::russian}});
    desk.desktop.applications.activate(kMail);
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::us);
    desk.time.advance(1);
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::russian);

    // Going back to an application that is already in front is no activation.
    desk.desktop.keyboard.selectLayout(SimInputSource::us);
    EXPECT_EQ(desk.layoutAfterActivating(kMail), SimInputSource::us);

    desk.desktop.applications.activate(kNotes);
    desk.desktop.applications.activate(kMail);
    desk.coordinator.reset();
    desk.time.advance(1);
    EXPECT_EQ(desk.desktop.keyboard.inputSource(), SimInputSource::us);
}

TEST(AppLayoutDefaultsCoordinator, ApplyingASuggestionStoresItAndSelectsItForTheApplicationInFront) {
    struct Case {
        const char* what;
        std::string frontmost;
        bool enabled;
        SimInputSource after;
    };
    const Case cases[] = {
        {"in front", kMail, true, SimInputSource::russian},
        {"in front, correction off", kMail, false, SimInputSource::russian},
        {"another in front", kNotes, true, SimInputSource::us},
    };
    for (const Case& c : cases) {
        Desk desk;
        desk.layouts.save({{kNotes, SuggestedLayout::english}});
        desk.desktop.applications.activate(c.frontmost);
        desk.settings.enabled = c.enabled;
        desk.time.advance(1);

        desk.coordinator->applySuggestion(kMail, SuggestedLayout::russian);
        desk.time.advance(1);
        EXPECT_EQ(desk.desktop.keyboard.inputSource(), c.after) << c.what;
        EXPECT_EQ(desk.layouts.load(), (Layouts{{kMail, SuggestedLayout::russian}, {kNotes, SuggestedLayout::english}}))
            << c.what;
        EXPECT_EQ(desk.statistics.accepted, std::vector<std::string>{kMail}) << c.what;
        EXPECT_EQ(desk.delegate.changes, 1) << c.what;
    }
}

TEST(AppLayoutDefaultsCoordinator, DismissingASuggestionStoresNoLayout) {
    Desk desk;
    desk.coordinator->dismissSuggestion(kMail);
    desk.coordinator->dismissSuggestion("");
    EXPECT_EQ(desk.statistics.dismissed, (std::vector<std::string>{kMail, ""}));
    EXPECT_EQ(desk.delegate.changes, 2);
    EXPECT_TRUE(desk.layouts.load().empty());
    EXPECT_EQ(desk.layoutAfterActivating(kMail), SimInputSource::us);
}

}  // namespace
}  // namespace orv

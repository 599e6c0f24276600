#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/UILocale.hpp"
#include "UI/Screens/GeneralPageRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

// An updater whose flags the test sets, counting what the page asks of it.
class ScriptedUpdates final : public SoftwareUpdates {
public:
    ScriptedUpdates(bool configured, bool canCheck) : configured_(configured), canCheck_(canCheck) {}

    bool isConfigured() const override { return configured_; }
    Observable<bool>& canCheckForUpdates() override { return canCheck_; }
    Observable<bool>& automaticallyChecksForUpdates() override { return automaticallyChecks_; }
    void setAutomaticallyChecksForUpdates(bool value) override { automaticallyChecks_.set(value); }
    void checkForUpdates() override { ++checks; }

    int checks = 0;

private:
    bool configured_;
    Observable<bool> canCheck_;
    Observable<bool> automaticallyChecks_{false};
};

TEST(GeneralPageRulesTest, BadgeRunsOnlyWithCorrectionOnAndTheTapInstalled) {
    struct Case {
        bool isEnabled;
        bool isMonitorRunning;
        ServiceBadge badge;
    };
    const std::vector<Case> cases = {
        {true, true, {"Running", OVBadgeTone::green}},
        {true, false, {"Paused", OVBadgeTone::red}},
        {false, true, {"Paused", OVBadgeTone::red}},
        {false, false, {"Paused", OVBadgeTone::red}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(serviceBadge(test.isEnabled, test.isMonitorRunning), test.badge)
            << test.isEnabled << " " << test.isMonitorRunning;
    }
}

TEST(GeneralPageRulesTest, UpdateControlsAreInertUntilConfiguredAndTheButtonWaitsForACheckToBeAllowed) {
    struct Case {
        bool configured;
        bool canCheck;
        UpdateControls controls;
        bool flagAfterSwitchingOn;
        int checksAfterClick;
    };
    const std::vector<Case> cases = {
        {true, true, {"update.section.subtitle", true, 1.0, "update.check.help", false}, true, 1},
        {true, false, {"update.section.subtitle", true, 1.0, "update.check.help", true}, true, 0},
        {false, false, {"update.not_configured.subtitle", false, 0.45, "update.not_configured.help", true}, false, 0},
        // A stale "can check" without configuration still checks nothing.
        {false, true, {"update.not_configured.subtitle", false, 0.45, "update.not_configured.help", false}, false, 0},
    };
    for (const Case& test : cases) {
        ScriptedUpdates updates(test.configured, test.canCheck);
        EXPECT_EQ(updateControls(test.configured, test.canCheck), test.controls);
        setAutomaticUpdateChecks(updates, true);
        checkForUpdatesNow(updates);
        EXPECT_EQ(updates.automaticallyChecksForUpdates().get(), test.flagAfterSwitchingOn);
        EXPECT_EQ(updates.checks, test.checksAfterClick);
    }
}

TEST(GeneralPageRulesTest, LearnedPairsHelpCountsInTheInterfaceLanguage) {
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; });
    EXPECT_EQ(learnedPairsHelp(0, texts), "0 entries — created when you fix words manually while learning is on.");
    defaults.set(kUILanguageKey, std::string("ru"));
    const std::string russian = learnedPairsHelp(512, texts);
    EXPECT_EQ(russian.find("%d"), std::string::npos);
    EXPECT_NE(russian.find("512"), std::string::npos);
    EXPECT_EQ(russian.find("entries"), std::string::npos);
}

TEST(GeneralPageRulesTest, SettingsFileUnderHomeStartsWithATilde) {
    struct Case {
        std::string file;
        std::string home;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"/home/ann/.config/orvelandis/com.orvelandis.menubar.json", "/home/ann",
         "~/.config/orvelandis/com.orvelandis.menubar.json"},
        {"/home/ann/.config/x.json", "/home/ann/", "~/.config/x.json"},
        {"/home/annabel/x.json", "/home/ann", "/home/annabel/x.json"},
        {"/etc/orvelandis/x.json", "/home/ann", "/etc/orvelandis/x.json"},
        {"/home/ann/x.json", "", "/home/ann/x.json"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(settingsFileHelp(test.file, test.home), test.shown) << test.file << " in " << test.home;
    }
}

}  // namespace
}  // namespace orv

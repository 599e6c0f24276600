#include "ScreenTesting.hpp"
#include "UI/Kit/KitApplication.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Workspace.hpp"
#include "Settings/AppLayoutDefaultsStore.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Support/Date.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVSegmented.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/Screens/GeneralPage.hpp"
#include "UI/Screens/GeneralPageRules.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace orv {
namespace {

class RecordingWorkspace final : public Workspace {
public:
    void openUrl(std::string_view) override {}
    void revealInFileViewer(const std::filesystem::path& item) override { revealed.push_back(item); }

    std::vector<std::filesystem::path> revealed;
};

class GeneralPageTest : public ::testing::Test {
protected:
    GeneralPageTest() {
        ensureKitApplication();
        learned_.record("ghbdtn", "привет", Date::fromTimeIntervalSince1970(1700000000), true);
        learned_.record("vbh", "мир", Date::fromTimeIntervalSince1970(1700000100), true);
    }

    std::unique_ptr<GeneralScreenView> makePage() {
        auto page = std::make_unique<GeneralScreenView>(
            englishTexts(), GeneralPageServices{settings_, learned_, monitorRunning_, updates_, workspace_,
                                                "/home/ann/.config/orvelandis/com.orvelandis.menubar.json", [this] {
                                                    ++resets_;
                                                    settings_.resetToDefaults(layouts_, learned_, terms_, negatives_,
                                                                              profiles_);
                                                }});
        page->resize(760, 1600);
        page->show();
        QApplication::processEvents();
        return page;
    }

    static OVBadge::Content header(const QWidget& page) { return shown<OVBadge>(page).front()->content(); }

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    LearnedCorrectionsStore learned_{defaults_, 32};
    UserTermsStore terms_{defaults_, 500};
    NegativeCorrectionsStore negatives_{defaults_, 32};
    AppProfilesStore profiles_{defaults_};
    AppLayoutDefaultsStore layouts_{defaults_};
    Observable<bool> monitorRunning_{false};
    NoSoftwareUpdates updates_;
    RecordingWorkspace workspace_;
    int resets_ = 0;
};

TEST_F(GeneralPageTest, HeaderPausesWhileTheTapIsMissingAndRunsOnceItIsInstalled) {
    const auto page = makePage();
    EXPECT_EQ(header(*page).text, "Paused");
    monitorRunning_.set(true);
    EXPECT_EQ(header(*page).text, "Running");
    EXPECT_EQ(header(*page).tone, OVBadgeTone::green);
    click(controlOfRow<OVToggle>(*page, "Automatic correction"));
    EXPECT_EQ(header(*page).text, "Running") << "the sensitivity switch is not the service switch";
    settings_.setIsEnabled(false);
    settle();
    EXPECT_EQ(header(*page).text, "Paused");
}

TEST_F(GeneralPageTest, SensitivityChosenWhileOffWaitsForCorrectionToComeBack) {
    const auto page = makePage();
    auto* automatic = controlOfRow<OVToggle>(*page, "Automatic correction");
    auto* sensitivity = controlOfRow<SegmentedControl>(*page, "Auto sensitivity");
    click(automatic);
    EXPECT_EQ(settings_.autoMode(), AutoMode::off);
    QTest::mouseClick(sensitivity, Qt::LeftButton, {}, sensitivity->segmentRect(2).center().toPoint());
    settle();
    EXPECT_EQ(settings_.autoMode(), AutoMode::off);
    click(automatic);
    EXPECT_EQ(settings_.autoMode(), AutoMode::aggressive);
}

TEST_F(GeneralPageTest, ForgettingLearningHidesTheHotkeyRowButKeepsItsValue) {
    settings_.setLearnFromManualHotkey(true);
    const auto page = makePage();
    ASSERT_NE(rowLabelled(*page, "Learn from the manual hotkey"), nullptr);
    click(controlOfRow<OVToggle>(*page, "Remember manually corrected words"));
    EXPECT_EQ(rowLabelled(*page, "Learn from the manual hotkey"), nullptr);
    EXPECT_TRUE(settings_.learnFromManualHotkey());
}

TEST_F(GeneralPageTest, ForgetAllAsksFirstThenEmptiesOnlyTheLearnedPairs) {
    negatives_.record("ghbdtn", "привет", NegativeCorrectionMode::pairOnly,
                      Date::fromTimeIntervalSince1970(1700000200));
    const auto page = makePage();
    const std::string help = "entries — created when you fix words manually while learning is on.";
    EXPECT_TRUE(showsText(*page, "2 " + help));

    click(controlOfRow<OVButton>(*page, "Learned pairs"));
    QMessageBox* dialog = openConfirmation(*page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text().toStdString(), "Forget all learned pairs?");
    answer(dialog, "Cancel");
    EXPECT_EQ(learned_.cachedState().entries.size(), 2u);

    click(controlOfRow<OVButton>(*page, "Learned pairs"));
    answer(openConfirmation(*page), "Forget all");
    EXPECT_TRUE(learned_.cachedState().entries.empty());
    EXPECT_TRUE(showsText(*page, "0 " + help));
    EXPECT_EQ(negatives_.cachedKeys().entries.size(), 1u);
}

TEST_F(GeneralPageTest, ResetEverythingGoesThroughTheControllerAndRedrawsTheDefaults) {
    settings_.setAutoMode(AutoMode::aggressive);
    settings_.setNotificationsEnabled(false);
    settings_.setLayoutSwitchNotificationsEnabled(true);
    settings_.setHasOnboarded(true);
    const auto page = makePage();
    const QList<OVButton*> buttons = page->findChildren<OVButton*>();
    click(buttons.back());
    answer(openConfirmation(*page), "Reset everything");
    EXPECT_EQ(resets_, 1);
    EXPECT_EQ(settings_.autoMode(), AutoMode::conservative);
    EXPECT_TRUE(settings_.hasOnboarded());
    QTest::qWait(300);
    EXPECT_EQ(controlOfRow<OVToggle>(*page, "Notifications")->knobPosition(), 1.0);
    EXPECT_TRUE(showsText(*page, "0 entries — created when you fix words manually while learning is on."));
}

TEST_F(GeneralPageTest, UpdatesWithoutConfigurationAreDimmedAndRevealShowsTheSettingsFile) {
    const auto page = makePage();
    EXPECT_FALSE(controlOfRow<OVToggle>(*page, "Check for updates automatically")->isEnabled());
    EXPECT_FALSE(controlOfRow<OVButton>(*page, "Check now")->isEnabled());
    // Nothing here offers releases this build would never fetch.
    EXPECT_TRUE(showsText(*page,
                          "This build has no updater: it never looks for new versions. Install a newer "
                          "build to update."));
    EXPECT_FALSE(showsText(*page, "Keep Orvelandis current with signed releases."));
    EXPECT_TRUE(showsText(*page, "~/.config/orvelandis/com.orvelandis.menubar.json") ||
                showsText(*page, "/home/ann/.config/orvelandis/com.orvelandis.menubar.json"));
    click(controlOfRow<OVButton>(*page, "Settings file"));
    ASSERT_EQ(workspace_.revealed.size(), 1u);
    EXPECT_EQ(workspace_.revealed.front(), "/home/ann/.config/orvelandis/com.orvelandis.menubar.json");
}

}  // namespace
}  // namespace orv

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "UI/DockMirror/DockMirrorPageRules.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

using Choices = std::vector<std::pair<std::string, std::string>>;

Choices choices(const std::vector<OVOption<std::string>>& options) {
    Choices pairs;
    for (const OVOption<std::string>& option : options) {
        pairs.emplace_back(option.value, option.label);
    }
    return pairs;
}

class DockMirrorPageRulesTest : public ::testing::Test {
protected:
    DockMirrorPageServices services() {
        return {
            .settings = settings_,
            .status =
                [this](std::optional<DisplayId> preferred, bool enabled, DockMirrorBehavior behavior) {
                    asked_.push_back({preferred, enabled, behavior});
                    return DockMirrorStatus{.isEnabled = enabled, .displayCount = static_cast<int>(choices_.size())};
                },
            .displayChoices = [this] { return choices_; },
            .realDockTileSize = [this] { return realTileSize_; },
            .notifications = notifications_,
        };
    }

    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    NotificationCenter notifications_;
    std::vector<DockDisplayChoice> choices_{{1, "MacBook display"}, {2, "External display · Studio 27"}};
    double realTileSize_ = 48;
    std::vector<DockMirrorStatusInputs> asked_;
};

TEST_F(DockMirrorPageRulesTest, TheSizeSwitchAndSliderFollowTheStoredTileSize) {
    const struct {
        double stored;
        bool matchesRealDock;
        double slider;
    } cases[] = {
        {0, true, 24}, {12, true, 24}, {16, false, 24}, {20, false, 24}, {60, false, 60}, {128, false, 96},
    };
    DockMirrorPageModel model(services());
    for (const auto& c : cases) {
        settings_.setDockMirrorTileSize(c.stored);
        EXPECT_EQ(model.matchesRealDockSize(), c.matchesRealDock) << c.stored;
        EXPECT_EQ(model.iconSize(), c.slider) << c.stored;
    }
    model.setIconSize(44);
    EXPECT_EQ(settings_.dockMirrorTileSize(), 44);
}

TEST_F(DockMirrorPageRulesTest, TurningTheSizeSwitchOffStartsFromTheRealDockSizeWithinTheSliderRange) {
    const struct {
        double realDock;
        double stored;
    } cases[] = {{128, 96}, {16, 24}, {64, 64}};
    DockMirrorPageModel model(services());
    for (const auto& c : cases) {
        realTileSize_ = c.realDock;
        model.setMatchesRealDockSize(false);
        EXPECT_EQ(settings_.dockMirrorTileSize(), c.stored) << c.realDock;
        EXPECT_FALSE(model.matchesRealDockSize());
        model.setMatchesRealDockSize(true);
        EXPECT_EQ(settings_.dockMirrorTileSize(), 0);
    }
}

TEST_F(DockMirrorPageRulesTest, OpacityShowsWholePercentAndStoresAFraction) {
    DockMirrorPageModel model(services());
    const struct {
        double stored;
        double shown;
    } cases[] = {{0.333, 33}, {0.125, 13}, {1.0, 100}};
    for (const auto& c : cases) {
        settings_.setDockMirrorBackgroundOpacity(c.stored);
        EXPECT_EQ(model.opacityPercent(), c.shown) << c.stored;
    }
    model.setOpacityPercent(45);
    EXPECT_DOUBLE_EQ(settings_.dockMirrorBackgroundOpacity(), 0.45);
}

TEST_F(DockMirrorPageRulesTest, ADisplayNotConnectedShowsAutomaticAndKeepsItsStoredText) {
    const LocalizedBundle texts(Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; });
    DockMirrorPageModel model(services());
    EXPECT_EQ(choices(model.displayOptions(texts)),
              (Choices{{"", "Automatic"}, {"1", "MacBook display"}, {"2", "External display · Studio 27"}}));

    settings_.setDockMirrorTargetDisplayRaw("7");
    EXPECT_EQ(model.displaySelection(), "");
    EXPECT_EQ(settings_.dockMirrorTargetDisplayRaw(), "7");

    model.setDisplaySelection("2");
    EXPECT_EQ(model.displaySelection(), "2");
    EXPECT_EQ(settings_.dockMirrorTargetDisplayRaw(), "2");

    // One screen left: nothing to choose but automatic, and the choice is kept for when it comes back.
    choices_.clear();
    EXPECT_EQ(choices(model.displayOptions(texts)), (Choices{{"", "Automatic"}}));
    EXPECT_EQ(model.displaySelection(), "");
    EXPECT_EQ(settings_.dockMirrorTargetDisplayRaw(), "2");
}

TEST_F(DockMirrorPageRulesTest, TheStatusReadsItsThreeSettingsAsTheCopiesDo) {
    settings_.setDockMirrorBehaviorRaw("sideways");
    settings_.setDockMirrorTargetDisplayRaw("7");
    settings_.setDockMirrorEnabled(true);
    DockMirrorPageModel model(services());
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_.back(), (DockMirrorStatusInputs{7, true, DockMirrorBehavior::reserveSpace}));
    // A text that names no display counts as automatic.
    settings_.setDockMirrorTargetDisplayRaw("display two");
    model.refreshStatus();
    EXPECT_EQ(asked_.back(), (DockMirrorStatusInputs{std::nullopt, true, DockMirrorBehavior::reserveSpace}));
}

TEST_F(DockMirrorPageRulesTest, OnlyTheStatusSettingsRefreshTheStatus) {
    const struct {
        const char* what;
        std::function<void(SettingsStore&)> change;
        bool refreshes;
    } cases[] = {
        {"enabled", [](SettingsStore& s) { s.setDockMirrorEnabled(!s.dockMirrorEnabled()); }, true},
        {"display", [](SettingsStore& s) { s.setDockMirrorTargetDisplayRaw(s.dockMirrorTargetDisplayRaw() + "1"); },
         true},
        {"behavior",
         [](SettingsStore& s) {
             s.setDockMirrorBehaviorRaw(s.dockMirrorBehaviorRaw() == "onTop" ? "autoHide" : "onTop");
         },
         true},
        {"edge", [](SettingsStore& s) { s.setDockMirrorEdgeRaw("left"); }, false},
        {"tile size", [](SettingsStore& s) { s.setDockMirrorTileSize(40); }, false},
        {"opacity", [](SettingsStore& s) { s.setDockMirrorBackgroundOpacity(0.5); }, false},
        {"margin", [](SettingsStore& s) { s.setDockMirrorEdgeMargin(4); }, false},
        {"trash", [](SettingsStore& s) { s.setDockMirrorShowsTrash(false); }, false},
    };
    DockMirrorPageModel model(services());
    for (const auto& c : cases) {
        const std::size_t before = asked_.size();
        c.change(settings_);
        EXPECT_EQ(model.refreshStatusIfItsSettingsChanged(), c.refreshes) << c.what;
        EXPECT_EQ(asked_.size(), before + (c.refreshes ? 1 : 0)) << c.what;
    }
    EXPECT_FALSE(model.refreshStatusIfItsSettingsChanged());
}

TEST_F(DockMirrorPageRulesTest, StatusRowsForEachState) {
    const DockStatusBadge on{"On", OVBadgeTone::green, true, false};
    const DockStatusBadge off{"Off", OVBadgeTone::neutral, false, false};
    const DockStatusBadge none{"None", OVBadgeTone::neutral, false, false};
    const DockStatusBadge three{"3", OVBadgeTone::neutral, false, true};
    const struct {
        const char* what;
        DockMirrorStatus status;
        std::optional<DockStatusRows> rows;
    } cases[] = {
        {"one display", {true, 1, 0, "MacBook display", {}}, std::nullopt},
        {"off", {false, 3, 0, "MacBook display", {}}, DockStatusRows{off, three, "MacBook display", off}},
        {"on, nothing mirrored", {true, 3, 0, std::nullopt, {}}, DockStatusRows{on, three, std::nullopt, none}},
        {"on, two mirrored",
         {true, 3, 2, "MacBook display", {"External display · A", "External display · B"}},
         DockStatusRows{on, three, "MacBook display", "External display · A, External display · B"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dockStatusRows(c.status), c.rows) << c.what;
    }
}

}  // namespace
}  // namespace orv
